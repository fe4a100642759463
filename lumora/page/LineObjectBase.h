#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// The level of everything that is drawn with a pen between two points: lines, boxes and the rules of a grid.
template <class Dual>
class LineObjectBase : public Persistent<Dual> {
public:
    using Interfaces = InterfaceList<Dual, ITKVDrawingObjectInstance, PersistentInterfaces>;

    LUMORA_VALUE(LONG, StartX, 0)
    LUMORA_VALUE(LONG, StartY, 0)
    LUMORA_VALUE(LONG, EndX, 0)
    LUMORA_VALUE(LONG, EndY, 0)
    LUMORA_VALUE(OLE_COLOR, LineColor, 0)
    LUMORA_VALUE(LONG, LineThickness, 0)
    LUMORA_VALUE(KvLineStyleEnum, LineStyle, kvLineStyleSingle)
    LUMORA_WHOLE_TEXT(ObjectName)
    LUMORA_WHOLE_TEXT(StyleSheetName)

    /// For the reader: any number of lines may share one long name, which the setters would copy for each.
    void BorrowNames(const wchar_t* objectName, const wchar_t* styleSheetName) noexcept {
        ObjectName_.Borrow(objectName);
        StyleSheetName_.Borrow(styleSheetName);
    }

protected:
    void Walk(PropertyWalk& walk) override {
        walk(LUMORA_PROPERTY(StartX));
        walk(LUMORA_PROPERTY(StartY));
        walk(LUMORA_PROPERTY(EndX));
        walk(LUMORA_PROPERTY(EndY));
        walk(LUMORA_PROPERTY(LineColor));
        walk(LUMORA_PROPERTY(LineThickness));
        walk(LUMORA_PROPERTY(LineStyle), LineStyleMap);
        walk(LUMORA_PROPERTY(ObjectName));
        walk(LUMORA_PROPERTY(StyleSheetName));
    }
};

}  // namespace lumora
