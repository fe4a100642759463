#pragma once

#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

namespace lumora {

/// A picture from a database field, or a plain graphic.
class BlobFieldObjectInstance : public ITKVGraphicObjectInstanceImpl<ITKVBlobFieldObjectInstance>,
                                public ITKVFieldObjectInstanceEx {
public:
    using Interfaces = InterfaceList<Dual, ITKVFieldObjectInstanceEx, GraphicInterfaces>;

    BlobFieldObjectInstance() noexcept : ITKVGraphicObjectInstanceImpl(kvObjectInstanceKindBlobFieldObject) {}

    LUMORA_BORROWABLE_TEXT(FieldName)

    STDMETHODIMP getFieldStrings(_KVStringListNode** out) final { return GetValue(fieldStrings_, out); }
    STDMETHODIMP setFieldStrings(_KVStringListNode* nodes) final { return PutValue(fieldStrings_, nodes); }

private:
    void Walk(PropertyWalk& walk) final {
        ITKVGraphicObjectInstanceImpl::Walk(walk);
        walk(LUMORA_PROPERTY(FieldName));
    }

    /// Borrowed, and only ever handed back.
    _KVStringListNode* fieldStrings_ = nullptr;
};

}  // namespace lumora
