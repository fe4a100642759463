#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// The indents and the line spacing of a paragraph.
class RuntimeIndentAndSpacingFormat : public Persistent<ITKVIndentAndSpacingFormat> {
public:
    using Interfaces = InterfaceList<Dual, IDispatch, ISupportErrorInfo, IXmlPersistable>;

    LUMORA_VALUE(LONG, FirstLineIndent, 0)
    LUMORA_VALUE(LONG, LeftIndent, 0)
    LUMORA_VALUE(LONG, RightIndent, 0)
    LUMORA_VALUE(KvLineSpacingTypeEnum, LineSpacingType, kvLineSpacingTypeMultiple)
    LUMORA_VALUE(double, LineSpacing, 1.0)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(FirstLineIndent));
        walk(LUMORA_PROPERTY(LeftIndent));
        walk(LUMORA_PROPERTY(RightIndent));
        walk(LUMORA_PROPERTY(LineSpacingType), LineSpacingTypeMap);
        walk(LUMORA_PROPERTY(LineSpacing));
    }
};

}  // namespace lumora
