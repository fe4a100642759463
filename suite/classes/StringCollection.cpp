#include "suite/classes/StringCollection.h"

#include "lumora/core/VariantEnumerator.h"
#include "persistence/XmlCollections.h"
#include "persistence/XmlValues.h"

namespace lumora {
namespace {

constexpr wchar_t kItemElement[] = L"String";

class StringsXmlAdapter final : public IXmlCollection {
public:
    explicit StringsXmlAdapter(std::vector<Bstr>& strings) noexcept : strings_(strings) {}

    LONG Count() final { return LONG(strings_.size()); }
    void Clear() final { strings_.clear(); }
    void AddFromXml(IXMLDOMElement* element, IUnknown*) final { GetElementValue(element, strings_.emplace_back()); }
    void WriteItem(IXMLDOMElement* element, IUnknown*, LONG index) final {
        SetElementValue(element, strings_.at(index));
    }

private:
    std::vector<Bstr>& strings_;
};

}  // namespace

HRESULT StringCollection::get__NewEnum(IUnknown** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] { *out = Enumerate(std::vector<Variant>(strings_.begin(), strings_.end())).Detach(); },
                   E_OUTOFMEMORY);
}

HRESULT StringCollection::get_Item(LONG index, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Has(index) ? CopyBstrOut(strings_[index].Get(), out) : DISP_E_BADINDEX;
}

HRESULT StringCollection::put_Item(LONG index, BSTR text) {
    if (!Has(index)) return DISP_E_BADINDEX;
    return Guarded([&] { strings_[index] = Bstr(text); });
}

HRESULT StringCollection::Remove(LONG index) {
    if (!Has(index)) return E_INVALIDARG;
    strings_.erase(strings_.begin() + index);
    return S_OK;
}

HRESULT StringCollection::Insert(LONG index, BSTR text) {
    if (index < 0 || index > Count()) return E_INVALIDARG;
    return Guarded([&] { strings_.insert(strings_.begin() + index, Bstr(text)); }, E_OUTOFMEMORY);
}

HRESULT StringCollection::EnsureCapacity(LONG capacity) {
    if (capacity < 1) return S_OK;
    if (size_t(capacity) > strings_.max_size()) return E_OUTOFMEMORY;
    return Guarded([&] { strings_.reserve(capacity); }, E_OUTOFMEMORY);
}

HRESULT StringCollection::FindIndexOf(BSTR wanted, LONG* out) {
    if (!out) return E_POINTER;
    const auto found = std::ranges::find(strings_, ViewOf(wanted), &Bstr::View);
    *out = found == strings_.end() ? -1 : LONG(found - strings_.begin());
    return *out < 0 ? S_FALSE : S_OK;
}

void StringCollection::Walk(PropertyWalk& walk) {
    StringsXmlAdapter adapter(strings_);
    if (walk.Copying()) CopyStrings(walk.Peer<Dual>());
    if (walk.Comparing()) walk.SetEqual(HasStringsOf(walk.Peer<Dual>()));
    if (walk.Saving()) WriteCollection(walk.Element(), L"", kItemElement, adapter, walk.Context());
    if (walk.Loading()) ReadCollection(walk.Children(), L"", kItemElement, adapter, walk.Context());
}

// These two count by index, because the other side may be a host's object that calls back.

void StringCollection::CopyStrings(IStringCollection& target) const {
    PassOnFailure(target.RemoveAll());
    for (LONG index = 0, count = Count(); index < count && Has(index); ++index) {
        PassOnFailure(target.Add(strings_[index].Get()));
    }
}

bool StringCollection::HasStringsOf(IStringCollection& other) const {
    LONG count = 0;
    PassOnFailure(other.get_Count(&count));
    if (count != Count()) return false;
    for (LONG index = 0; index < count; ++index) {
        Bstr theirs;
        PassOnFailure(other.get_Item(index, theirs.Put()));
        if (!Has(index) || strings_[index].View() != theirs.View()) return false;
    }
    return true;
}

}  // namespace lumora
