#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// What a line and a tab unit share: a borrowed list of runs, which only their raw companion hands out. The list is
/// not copied, compared or saved.
template <class Dual, class Companion>
class RunHolder : public Persistent<Dual>, public Companion {
public:
    using Interfaces = InterfaceList<Dual, Companion, PersistentInterfaces>;

    STDMETHODIMP get_ParagraphElements(ITKVRuntimeParagraphElements** out) final {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP put_ParagraphElements(ITKVRuntimeParagraphElements*) final { return E_NOTIMPL; }

    STDMETHODIMP getParagraphElements(_KVParagraphElement** out) final { return GetValue(runs_, out); }

protected:
    _KVParagraphElement* runs_ = nullptr;
};

}  // namespace lumora
