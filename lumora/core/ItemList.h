#pragma once

#include <vector>

#include "brix_util/ComPtr.h"
#include "lumora/core/PropertyWalk.h"

namespace lumora {

/// The entries of a collection, which may be null. Each is the collection's item interface, held as its base
/// IDispatch so that all collection classes share this code. An entry is released only once the list is in order
/// again, because a host's object may call back from its destructor.
class ItemList {
public:
    ItemList() = default;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    ~ItemList() { Clear(); }

    LONG Count() const noexcept { return LONG(items_.size()); }
    bool Has(LONG index) const noexcept { return index >= 0 && index < Count(); }
    IDispatch* operator[](LONG index) const noexcept { return items_[index].Get(); }

    HRESULT Replace(LONG index, IDispatch* item) noexcept;
    HRESULT Insert(LONG index, IDispatch* item) noexcept;
    HRESULT Remove(LONG index) noexcept;
    HRESULT Reserve(LONG capacity) noexcept;
    /// Releases the entries in index order and frees the storage.
    void Clear() noexcept;

    HRESULT NewEnumerator(IUnknown** out) const noexcept;

    /// Saves or loads one child element for each entry.
    void Serialize(PropertyWalk& walk, const wchar_t* itemElement, REFIID itemInterface);

private:
    std::vector<ComPtr<IDispatch>> items_;
};

}  // namespace lumora
