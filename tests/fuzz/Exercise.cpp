#include "tests/fuzz/Exercise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "idl/Persistence.h"
#include "tests/support/LateBound.h"
#include "tests/support/Xml.h"

namespace lumora::test::fuzz {
namespace {

/// Enough for every object of the sample page, and a bound for data that repeats records many times.
constexpr size_t kObjectBudget = 4000;
constexpr LONG kItemsPerCollection = 64;
/// Objects kept at each depth below the root, to be looked at after the root is gone.
constexpr size_t kKeptPerDepth = 2;

/// The members without arguments that only read.
const wchar_t* const kReadingMethods[] = {
    L"GetObjectText",
    L"CanBeDrillDown",
    L"HasHyperLink",
    L"HasReportPartBookmark",
    L"HasReportPartDrilldown",
    L"GetLeftAndUnit",
    L"GetTopAndUnit",
    L"GetWidthAndUnit",
    L"GetHeightAndUnit",
    L"GetGroupInfo",
    L"GetNumberOfLoadedSubgroups",
    L"GetLastSubgroup",
};

[[noreturn]] void Fault(const std::wstring& what, HRESULT result = S_OK) {
    std::wstring message = what;
    if (result != S_OK) message += L" (" + Hex(result) + L": " + TakeErrorDescription() + L")";
    RaiseError(E_FAIL, message.c_str());
}

void Expect(bool condition, const wchar_t* what) {
    if (!condition) Fault(what);
}

/// Runs one step, and names it in what it raises.
template <class Body>
void Stage(const wchar_t* name, Body&& body) {
    const HRESULT result = Raised(body);
    if (FAILED(result)) Fault(std::wstring(name) + L" failed", result);
}

std::wstring NameOf(const LateBound& object) {
    return object.Has(L"ClassName") ? std::wstring(ViewOf(object.Get(L"ClassName").bstrVal)) : L"collection";
}

/// The value of a floating-point VARIANT, or zero for any other.
double FloatingValue(const VARIANT& value) {
    switch (value.vt) {
        case VT_R4: return value.fltVal;
        case VT_R8:
        case VT_DATE: return value.dblVal;
        default: return 0;
    }
}

IUnknown* ObjectIn(const VARIANT& value) {
    return (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) ? value.punkVal : nullptr;
}

/// Reads what an object and all that it leads to offer, once for each object, and keeps some of them.
class Walk {
public:
    explicit Walk(Failures& failures) : failures_(failures) {}

    void Visit(IUnknown* object, size_t depth) {
        const auto identity = Query<IUnknown>(object);
        if (!identity || seen_.size() >= kObjectBudget || !seen_.insert(identity.Get()).second) return;
        held_.push_back(identity);
        if (!Query<IDispatch>(object)) return;

        if (const auto font = Query<ITKVFont>(object)) NoteFont(*font);
        const LateBound bound(object);
        if (depth > 0 && kept_[depth].size() < kKeptPerDepth && bound.Has(L"Clone")) kept_[depth].push_back(identity);
        for (const PropertyInfo& property : bound.Properties()) {
            Read(property.name, depth, [&] { return bound.Get(property); });
        }
        for (const wchar_t* method : kReadingMethods) {
            if (bound.Has(method)) Read(method, depth, [&] { return bound.Call(method); });
        }
        if (bound.Has(L"Item") && bound.Has(L"Count")) VisitItems(bound, depth);
    }

    /// Whether something was seen that makes a copy differ from its source: a font whose Bold and Weight disagree, as
    /// the reader and a load may leave them (a copy goes through the setters, which keep the two in step), or a
    /// number that is not a number, which equals nothing, not even itself.
    bool HasValueUnlikeItsCopy() const { return hasValueUnlikeItsCopy_; }

    /// Whether a number was seen that is infinite or not a number. It is saved as the conversion writes it, which no
    /// conversion reads again.
    bool HasNumberWithoutText() const { return hasNumberWithoutText_; }

    std::vector<ComPtr<IUnknown>> Kept() const {
        std::vector<ComPtr<IUnknown>> kept;
        for (const auto& [depth, objects] : kept_) kept.insert(kept.end(), objects.begin(), objects.end());
        return kept;
    }

private:
    template <class Getter>
    void Read(const std::wstring& member, size_t depth, Getter&& getter) {
        Variant value;
        const HRESULT result = Raised([&] { value = getter(); });
        Note(member, result);
        const double number = FloatingValue(value);
        hasValueUnlikeItsCopy_ |= std::isnan(number);
        hasNumberWithoutText_ |= !std::isfinite(number);
        if (IUnknown* object = ObjectIn(value)) Visit(object, depth + 1);
    }

    void NoteFont(ITKVFont& font) {
        VARIANT_BOOL bold = VARIANT_FALSE;
        SHORT weight = 0;
        if (SUCCEEDED(font.get_Bold(&bold)) && SUCCEEDED(font.get_Weight(&weight))) {
            hasValueUnlikeItsCopy_ |= (bold != VARIANT_FALSE) != (weight >= FW_BOLD);
        }
    }

    void Note(const std::wstring& member, HRESULT result) {
        if (FAILED(result)) ++failures_[member + L" " + Hex(result)];
        // The boundary gives E_UNEXPECTED only for an exception of the standard library, which a read never raises;
        // a picture gives it too when its memory cannot be locked, as that of an empty one cannot.
        if (result == E_UNEXPECTED && member != L"ImageByteArray")
            Fault(L"Reading " + member + L" met an unexpected exception", result);
        SetErrorInfo(0, nullptr);
    }

    Variant Item(const LateBound& bound, LONG index, HRESULT& result) {
        Variant argument(index), item;
        DISPPARAMS arguments{&argument, nullptr, 1, 0};
        EXCEPINFO exception{};
        result = bound.Object()->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &arguments, item.Put(),
                                        &exception, nullptr);
        const Bstr texts[] = {Bstr::Adopt(exception.bstrDescription), Bstr::Adopt(exception.bstrSource),
                              Bstr::Adopt(exception.bstrHelpFile)};
        if (result == DISP_E_EXCEPTION) result = exception.scode;
        return item;
    }

    void VisitItems(const LateBound& bound, size_t depth) {
        const LONG count = bound.Get(L"Count").lVal;
        Expect(count >= 0, L"A collection counts less than nothing");
        for (LONG index = 0; index < std::min(count, kItemsPerCollection); ++index) {
            HRESULT result;
            const Variant item = Item(bound, index, result);
            Note(L"Item", result);
            if (IUnknown* object = ObjectIn(item)) Visit(object, depth + 1);
        }
        for (const LONG outside : {LONG(-1), count}) {
            HRESULT result;
            Item(bound, outside, result);
            if (result != DISP_E_BADINDEX) {
                Fault(L"Item " + std::to_wstring(outside) + L" of a " + NameOf(bound) + L" of " +
                          std::to_wstring(count) + L" does not fail with DISP_E_BADINDEX",
                      result);
            }
            SetErrorInfo(0, nullptr);
        }
        VisitEnumeration(bound, count);
    }

    void VisitEnumeration(const LateBound& bound, LONG count) {
        Variant enumerator;
        DISPPARAMS none{};
        const HRESULT result = bound.Object()->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_PROPERTYGET, &none,
                                                      enumerator.Put(), nullptr, nullptr);
        Note(L"_NewEnum", result);
        const auto items = Query<IEnumVARIANT>(ObjectIn(enumerator));
        if (!items) return;
        LONG listed = 0;
        for (Variant item; items->Next(1, item.Put(), nullptr) == S_OK && listed <= count; item = Variant()) ++listed;
        Expect(listed == count, L"An enumeration lists another number of items than the collection counts");
    }

    Failures& failures_;
    std::set<IUnknown*> seen_;
    /// Every object met, so that no address is used twice during the walk.
    std::vector<ComPtr<IUnknown>> held_;
    std::map<size_t, std::vector<ComPtr<IUnknown>>> kept_;
    bool hasValueUnlikeItsCopy_ = false;
    bool hasNumberWithoutText_ = false;
};

Element Saved(IUnknown* object, ITKVObjectCreator* creator) {
    Element saved;
    Stage(L"Saving", [&] { saved = SaveToElement(object, NewContext(0, creator).Get()); });
    return saved;
}

/// A read may give a text a character that XML cannot carry, and then its save must be refused, named so; that is
/// counted among the failures, and leaves nothing to load.
std::optional<Element> SavedUnlessRefused(IUnknown* object, ITKVObjectCreator* creator, Failures& failures) {
    Element saved;
    const HRESULT result = Raised([&] { saved = SaveToElement(object, NewContext(0, creator).Get()); });
    if (SUCCEEDED(result)) return saved;
    const std::wstring description = TakeErrorDescription();
    if (result == E_FAIL && description.starts_with(L"The text of ") &&
        description.ends_with(L", which XML cannot carry")) {
        ++failures[L"Save " + Hex(result) + L" of a character that XML cannot carry"];
        return std::nullopt;
    }
    Fault(L"Saving failed (" + Hex(result) + L": " + description + L")");
}

/// Whether two objects compare equal, as far as a compare can tell: that of two subreports without a page fails.
class EqualityCheck {
public:
    EqualityCheck(const Walk& walk, Failures& failures)
        : mayDiffer_(walk.HasValueUnlikeItsCopy()), failures_(failures) {}

    void operator()(const LateBound& a, const LateBound& b, const wchar_t* what) const {
        bool equal = false;
        const HRESULT result = Raised([&] { equal = a.Equals(b); });
        SetErrorInfo(0, nullptr);
        if (FAILED(result)) {
            ++failures_[L"Equals " + Hex(result)];
        } else if (!equal && mayDiffer_) {
            ++failures_[L"Equals with a value unlike its copy"];
        } else if (!equal) {
            Fault(what);
        }
    }

private:
    bool mayDiffer_;
    Failures& failures_;
};

/// Clones and copies must equal their original.
void CheckClone(const LateBound& object, const EqualityCheck& check) {
    Stage(L"Cloning", [&] {
        const LateBound clone = object.Clone(true);
        check(object, clone, L"A deep clone differs from its original");
        check(clone, object, L"The original differs from its deep clone");
        check(object, object.Clone(false), L"A shallow clone differs from its original");
        if (!object.Has(L"CopyTo")) return;
        object.Call(L"CopyTo", {clone.AsVariant(), BoolVariant(true)});
        check(clone, object, L"A deep copy differs from its original");
    });
}

Element Loaded(const Element& saved, REFCLSID clsid, ITKVObjectCreator* creator) {
    const auto loaded = Create<IUnknown>(clsid);
    PassOnFailure(LoadFromElement(loaded.Get(), Reparse(saved), NewContext(0, creator).Get()));
    return Saved(loaded.Get(), creator);
}

/// A value without a name in its table is saved as none, and loads as the default; from then on what is saved must
/// load as itself. A number without a text of its own cannot be read again.
void CheckLoad(const Element& saved, REFCLSID clsid, ITKVObjectCreator* creator, const Walk& walk) {
    if (walk.HasNumberWithoutText()) return;
    Stage(L"Loading", [&] {
        const Element once = Loaded(saved, clsid, creator);
        const std::wstring before = XmlOf(once), after = XmlOf(Loaded(once, clsid, creator));
        if (before == after) return;
        const auto [first, second] = std::ranges::mismatch(before, after);
        const size_t at = size_t(std::max<ptrdiff_t>(0, first - before.begin() - 80));
        Fault(L"A saved object loads as another: " + before.substr(at, 160) + L" becomes " + after.substr(at, 160));
    });
}

}  // namespace

std::wstring Hex(HRESULT result) {
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"0x%08lX", result);
    return text;
}

void Exercise(ComPtr<IUnknown> root, REFCLSID clsid, ITKVObjectCreator* creator, Failures& failures) {
    std::vector<ComPtr<IUnknown>> kept;
    {
        Walk walk(failures);
        walk.Visit(root.Get(), 0);
        kept = walk.Kept();
        CheckClone(LateBound(root.Get()), EqualityCheck(walk, failures));
        if (const auto saved = SavedUnlessRefused(root.Get(), creator, failures))
            CheckLoad(*saved, clsid, creator, walk);
    }
    root = nullptr;

    // The objects below the root share what it owns, so they must outlive it whole.
    for (const ComPtr<IUnknown>& object : kept) {
        Walk walk(failures);
        walk.Visit(object.Get(), 0);
        CheckClone(LateBound(object.Get()), EqualityCheck(walk, failures));
        if (Query<IXmlPersistable>(object)) SavedUnlessRefused(object.Get(), creator, failures);
    }
}

}  // namespace lumora::test::fuzz
