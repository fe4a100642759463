#pragma once

#include "lumora/subreports/SubreportObjectBase.h"

namespace lumora {

/// A subreport that is printed in place, and so carries a page of its own.
class SubreportObjectInstance : public SubreportObjectBase<ITKVSubreportObjectInstance> {
public:
    /// Fails while there is no page, and so does a compare, which goes through it.
    STDMETHODIMP get_SubreportPageObject(ITKVPageObjectInstance** out) final {
        if (!out) return E_POINTER;
        SubreportPageObject_.CopyTo(out);
        return *out ? S_OK : E_FAIL;
    }
    STDMETHODIMP put_SubreportPageObject(ITKVPageObjectInstance* page) final {
        return PutValue(SubreportPageObject_, page);
    }

private:
    void Walk(PropertyWalk& walk) final {
        SubreportObjectBase::Walk(walk);
        walk(LUMORA_PROPERTY(SubreportPageObject));
    }

    ComPtr<ITKVPageObjectInstance> SubreportPageObject_;
};

}  // namespace lumora
