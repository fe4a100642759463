#include "lumora/fields/StringList.h"

#include "brix_util/Activation.h"
#include "idl/SuiteLib.h"

namespace lumora {

HRESULT StringList::GetCollection(IStringCollection** out) noexcept {
    if (out) *out = nullptr;
    return Guarded([&] {
        EnsureCollection();
        return collection_.CopyTo(out);
    });
}

void StringList::EnsureCollection() {
    if (collection_) return;
    ComPtr<IStringCollection> collection;
    CheckHResult(Activate(CLSID_StringCollection, CLSCTX_ALL, collection));
    for (const _KVStringListNode* node = nodes_; node; node = node->pNext) {
        CheckHResult(collection->Add(Bstr(node->pString).Get()));
    }
    collection_ = std::move(collection);
}

}  // namespace lumora
