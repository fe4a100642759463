/*
 * Keeps the ordered entries of a collection as counted IDispatch pointers and reports bad indexes
 * and failed allocations as HRESULTs. Removing and clearing bring the vector into its final state
 * before they release anything, since a release can run code that calls back into the list. Saving
 * and loading lend the list to the XML collection routines through an adapter that lives for one
 * call.
 */
#include "lumora/core/ItemList.h"

#include "lumora/core/VariantEnumerator.h"
#include "persistence/XmlCollections.h"
#include "persistence/XmlObjects.h"

namespace lumora {
namespace {

// At most 1,073,741,823 entries, so that a count fits a LONG and adding one to it cannot overflow.
constexpr LONG kMaxCapacity = 0x3FFFFFFF;

class CollectionXmlAdapter final : public IXmlCollection {
public:
    CollectionXmlAdapter(ItemList& items, REFIID itemInterface) noexcept
        : items_(items), itemInterface_(itemInterface) {}

    LONG Count() final { return items_.Count(); }
    void Clear() final { items_.Clear(); }

    void AddFromXml(IXMLDOMElement* element, IUnknown* context) final {
        const ComPtr<IXmlPersistable> object = ReadObjectElement(element, nullptr, context);
        ComPtr<IDispatch> item;
        // An element that yields no object leaves `item` null, and the null is still appended, so
        // later entries keep their positions.
        if (object && FAILED(object->QueryInterface(itemInterface_, item.PutVoid()))) {
            RaiseError(E_NOINTERFACE, L"The document names an object that this collection cannot hold");
        }
        PassOnFailure(items_.Insert(items_.Count(), item.Get()));
    }

    void WriteItem(IXMLDOMElement* element, IUnknown* context, LONG index) final {
        // Checked for each entry because writing one can call an object that shrinks the list, and
        // operator[] checks nothing.
        if (!items_.Has(index)) throw _com_error(E_UNEXPECTED);
        WriteObjectElement(element, Query<IXmlPersistable>(items_[index]).Get(), context);
    }

private:
    ItemList& items_;
    REFIID itemInterface_;
};

}  // namespace

HRESULT ItemList::Replace(LONG index, IDispatch* item) noexcept {
    return Has(index) ? PutValue(items_[index], item) : DISP_E_BADINDEX;
}

HRESULT ItemList::Insert(LONG index, IDispatch* item) noexcept {
    // An index equal to the count appends: with 3 entries, 0 to 3 are accepted.
    if (index < 0 || index > Count()) return E_INVALIDARG;
    if (Count() == kMaxCapacity) return E_OUTOFMEMORY;
    return Guarded([&] { items_.emplace(items_.begin() + index, item); }, E_OUTOFMEMORY);
}

HRESULT ItemList::Remove(LONG index) noexcept {
    if (!Has(index)) return E_INVALIDARG;
    // Held until the function returns, after the erase. When B is removed from A, B, C, its
    // release already sees A, C and a count of 2.
    const ComPtr<IDispatch> removed = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    return S_OK;
}

HRESULT ItemList::Reserve(LONG capacity) noexcept {
    if (capacity < 1) return S_OK;
    if (capacity > kMaxCapacity || size_t(capacity) > items_.max_size()) return E_OUTOFMEMORY;
    return Guarded([&] { items_.reserve(capacity); }, E_OUTOFMEMORY);
}

void ItemList::Clear() noexcept {
    // The exchange empties the member before the first release, so a callback finds an empty list.
    // The loop fixes the release order, which the vector's own destructor does not promise.
    for (ComPtr<IDispatch>& item : std::exchange(items_, {})) item = nullptr;
}

HRESULT ItemList::NewEnumerator(IUnknown** out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    const auto enumerate = [&] {
        // A host's object may change the list while it is being queried.
        const std::vector<ComPtr<IDispatch>> items = items_;
        // The enumerator owns this snapshot, so later changes to the list do not show in it.
        std::vector<Variant> snapshot;
        snapshot.reserve(items.size());
        for (const ComPtr<IDispatch>& item : items) snapshot.emplace_back(Query<IDispatch>(item));
        *out = Enumerate(std::move(snapshot)).Detach();
    };
    return Guarded(enumerate, E_OUTOFMEMORY);
}

void ItemList::Serialize(PropertyWalk& walk, const wchar_t* itemElement, REFIID itemInterface) {
    CollectionXmlAdapter adapter(*this, itemInterface);
    if (walk.Saving()) WriteCollection(walk.Element(), L"", itemElement, adapter, walk.Context());
    if (walk.Loading()) ReadCollection(walk.Children(), L"", itemElement, adapter, walk.Context());
}

}  // namespace lumora
