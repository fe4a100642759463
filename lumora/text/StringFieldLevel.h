#pragma once

#include "lumora/text/FieldIdentity.h"
#include "lumora/text/itkvtextobjectinstanceimpl.h"

namespace lumora {

using StringFieldInterfaces =
    InterfaceList<ITKVStringFieldObjectInstance, ITKVTextObjectInstance, ITKVReportObjectInstance,
                  ITKVReportObjectInstanceEx, ITKVStringFieldObjectInstanceEx, PersistentInterfaces>;

/// The level of the report objects that lay a field's value out as paragraphs.
template <class Dual>
class StringFieldLevel : public FieldIdentity<ITKVTextObjectInstanceImpl<Dual>, ITKVStringFieldObjectInstanceEx> {
    using Level = FieldIdentity<ITKVTextObjectInstanceImpl<Dual>, ITKVStringFieldObjectInstanceEx>;
    using Level::FieldName_, Level::FieldType_, Level::FieldValueType_, Level::IsConstantField_;

protected:
    using Level::Level;

    void Walk(PropertyWalk& walk) override {
        Level::Walk(walk);
        walk(LUMORA_PROPERTY(FieldName));
        walk(LUMORA_PROPERTY(IsConstantField));
        walk(LUMORA_PROPERTY(FieldType), RuntimeFieldKindMap);
        walk(LUMORA_PROPERTY(FieldValueType), FieldValueTypeMap);
    }
};

}  // namespace lumora
