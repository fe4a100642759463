#pragma once

#include "lumora/fields/StringList.h"
#include "lumora/graphics/itkvgraphicobjectinstanceimpl.h"

namespace lumora {

/// The level of a Flash movie: where it lies, and its parameters as two parallel lists. An embedded movie's bytes are
/// the graphic level's picture.
class ITKVFlashObjectInstanceImpl : public ITKVGraphicObjectInstanceImpl<ITKVFlashObjectInstance>,
                                    public ITKVFlashObjectInstanceEx {
public:
    LUMORA_BORROWABLE_TEXT(SWFLocation)
    LUMORA_RAW_FLAG(IsEmbedded, false)

    STDMETHODIMP getIsEmbedded(VARIANT_BOOL* out) final { return get_IsEmbedded(out); }
    STDMETHODIMP setIsEmbedded(VARIANT_BOOL value) final { return put_IsEmbedded(value); }

    STDMETHODIMP get_ParamNames(IStringCollection** out) final {
        return out ? ParamNames_.GetCollection(out) : E_POINTER;
    }
    STDMETHODIMP put_ParamNames(IStringCollection*) final { return E_NOTIMPL; }
    STDMETHODIMP getParamNames(_KVStringListNode** out) final { return GetValue(ParamNames_.Nodes(), out); }
    STDMETHODIMP setParamNames(_KVStringListNode* nodes) final { return ParamNames_.Borrow(nodes); }

    STDMETHODIMP get_ParamValues(IStringCollection** out) final {
        return out ? ParamValues_.GetCollection(out) : E_POINTER;
    }
    STDMETHODIMP put_ParamValues(IStringCollection*) final { return E_NOTIMPL; }
    STDMETHODIMP getParamValues(_KVStringListNode** out) final { return GetValue(ParamValues_.Nodes(), out); }
    STDMETHODIMP setParamValues(_KVStringListNode* nodes) final { return ParamValues_.Borrow(nodes); }

protected:
    using ITKVGraphicObjectInstanceImpl::ITKVGraphicObjectInstanceImpl;

private:
    /// The levels below take no part: a movie is its location and its parameters.
    void Walk(PropertyWalk& walk) final {
        auto* peer = walk.OwnPeer<ITKVFlashObjectInstanceImpl>();
        walk(LUMORA_PROPERTY(SWFLocation));
        StringList::Walk(walk, LUMORA_PROPERTY(ParamNames), peer ? &peer->ParamNames_ : nullptr);
        StringList::Walk(walk, LUMORA_PROPERTY(ParamValues), peer ? &peer->ParamValues_ : nullptr);
    }

    StringList ParamNames_;
    StringList ParamValues_;
};

}  // namespace lumora
