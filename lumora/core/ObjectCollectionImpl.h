/*
 * Gives a collection class its COM methods on top of `ItemList`, along with its part in copy,
 * compare, save and load. `ItemList` settles bad indexes and failed allocations, and this layer
 * adds the typed view of the entries. A copy or compare reads its own entries directly but reaches
 * the other collection through its interface. Such calls may change this list meanwhile, so the
 * loops check their index again at each step.
 */
#pragma once

#include "lumora/core/ItemList.h"
#include "lumora/core/Persistent.h"

namespace lumora {

// Needs no body, as it serves only in decltype: an `Add` that takes an `IFoo*` makes `Item`
// `IFoo`.
template <class Collection, class Item>
Item* ItemInterface(HRESULT (STDMETHODCALLTYPE Collection::*)(Item*));

/// A collection class: an ordered list of objects, counted from 0. `Base` is `Cloneable` or `Persistent`.
template <class Dual, template <class> class Base = Cloneable>
class ObjectCollectionImpl : public Base<Dual> {
public:
    using Item = std::remove_pointer_t<decltype(ItemInterface(&Dual::Add))>;

    STDMETHODIMP get__NewEnum(IUnknown** out) final { return items_.NewEnumerator(out); }
    STDMETHODIMP get_Count(LONG* out) final { return GetValue(items_.Count(), out); }
    STDMETHODIMP put_Item(LONG index, Item* item) final { return items_.Replace(index, item); }
    STDMETHODIMP Add(Item* item) final { return items_.Insert(items_.Count(), item); }
    STDMETHODIMP Remove(LONG index) final { return items_.Remove(index); }
    STDMETHODIMP Insert(LONG index, Item* item) final { return items_.Insert(index, item); }
    STDMETHODIMP EnsureCapacity(LONG capacity) final { return items_.Reserve(capacity); }

    STDMETHODIMP get_Item(LONG index, Item** out) final {
        if (!out) return E_POINTER;
        *out = nullptr;
        return items_.Has(index) ? At(index).CopyTo(out) : DISP_E_BADINDEX;
    }

    STDMETHODIMP RemoveAll() final {
        items_.Clear();
        return S_OK;
    }

    STDMETHODIMP FindIndexOf(Item* wanted, LONG* out) final {
        if (!out) return E_POINTER;
        *out = -1;
        return Guarded([&] {
            // The first match wins: where entries 1 and 2 both equal `wanted`, the result is 1.
            // Without a match, `*out` stays -1 and the result is S_FALSE.
            for (LONG index = 0; items_.Has(index); ++index) {
                if (InterfacesEqual(wanted, At(index).Get())) return GetValue(index, out);
            }
            return S_FALSE;
        });
    }

protected:
    void Walk(PropertyWalk& walk) override {
        if (walk.Copying()) CopyItems(walk, walk.Peer<Dual>());
        if (walk.Comparing()) {
            walk.SetEqual(false);  // the answer that a failure leaves
            walk.SetEqual(HasItemsOf(walk.Peer<Dual>()));
        }
    }

    ItemList items_;

private:
    // The cast holds because entries are stored as the item interface. The returned reference
    // keeps an entry alive if a call on it removes it from the list.
    ComPtr<Item> At(LONG index) const noexcept { return static_cast<Item*>(items_[index]); }

    void CopyItems(const PropertyWalk& walk, Dual& target) const {
        PassOnFailure(target.RemoveAll());
        const LONG count = items_.Count();
        if (count > 0) PassOnFailure(target.EnsureCapacity(count));
        // The count is fixed beforehand, so entries added during the copy are not followed. If 5
        // entries shrink to 2, the loop ends at index 2 at the latest.
        for (LONG index = 0; index < count && items_.Has(index); ++index) {
            PassOnFailure(target.Add(walk.ForTarget(At(index)).Get()));
        }
    }

    bool HasItemsOf(Dual& other) const {
        LONG count = 0;
        PassOnFailure(other.get_Count(&count));
        if (count != items_.Count()) return false;
        for (LONG index = 0; index < count; ++index) {
            ComPtr<Item> theirs;
            PassOnFailure(other.get_Item(index, theirs.Put()));
            // Entries are compared by position, and one that has vanished from this side meanwhile
            // counts as a difference.
            if (!items_.Has(index) || !InterfacesEqual(At(index).Get(), theirs.Get())) return false;
        }
        return true;
    }
};

/// A collection that saves each entry as a child element of a given name.
template <class Dual>
class PersistentCollection : public ObjectCollectionImpl<Dual, Persistent> {
protected:
    // The default of 0 reserves nothing. The result can be ignored, because `Insert` allocates
    // what it needs.
    explicit PersistentCollection(const wchar_t* itemElement, LONG reserved = 0) noexcept : itemElement_(itemElement) {
        this->items_.Reserve(reserved);
    }

    void Walk(PropertyWalk& walk) final {
        using Collection = ObjectCollectionImpl<Dual, Persistent>;
        if (walk.Saving() || walk.Loading()) {
            this->items_.Serialize(walk, itemElement_, __uuidof(typename Collection::Item));
        } else {
            Collection::Walk(walk);
        }
    }

private:
    // Kept as a pointer, not copied, so the name must outlive the collection.
    const wchar_t* itemElement_;
};

}  // namespace lumora
