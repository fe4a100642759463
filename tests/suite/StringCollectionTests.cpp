#include "tests/support/LateBound.h"
#include "tests/support/StringNodes.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

ComPtr<IStringCollection> NewStrings(std::initializer_list<const wchar_t*> strings) {
    const auto collection = Create<IStringCollection>(CLSID_StringCollection);
    for (const wchar_t* text : strings) CheckHResult(collection->Add(Bstr(text).Get()));
    return collection;
}

}  // namespace

TEST_CASE("a string collection is edited by index, and refuses one outside it") {
    const auto strings = NewStrings({L"a", L"b", nullptr});
    CHECK_OK(strings->Insert(1, Bstr(L"c").Get()));
    CHECK_OK(strings->put_Item(2, Bstr(L"d").Get()));
    CHECK_OK(strings->Remove(0));

    Bstr text;
    for (const LONG outside : {-1, 3}) {
        CHECK_HR(strings->get_Item(outside, text.Put()), DISP_E_BADINDEX);
        CHECK_HR(strings->put_Item(outside, nullptr), DISP_E_BADINDEX);
        CHECK_HR(strings->Remove(outside), E_INVALIDARG);
    }
    CHECK_HR(strings->Insert(4, nullptr), E_INVALIDARG);
    CHECK(StringsOf(strings) == Strings{L"c", L"d", L"<null>"});

    LONG index = 0;
    CHECK_OK(strings->FindIndexOf(Bstr(L"d").Get(), &index));
    CHECK(index == 1);
    CHECK_HR(strings->FindIndexOf(Bstr(L"D").Get(), &index), S_FALSE);
    CHECK(index == -1);

    CHECK(Equal(strings, NewStrings({L"c", L"d", L""})));
    CHECK_FALSE(Equal(strings, NewStrings({L"d", L"c", L""})));
}

TEST_CASE("a string collection enumerates the strings that it had when it was asked") {
    const auto strings = NewStrings({L"a", L"b"});
    const auto enumerator = Query<IEnumVARIANT>(GET(strings, _NewEnum));
    CHECK_OK(strings->RemoveAll());

    Strings seen;
    for (Variant item; enumerator->Next(1, item.Put(), nullptr) == S_OK;) seen.push_back(Describe(item));
    CHECK(seen == Strings{L"a", L"b"});
}

TEST_CASE("a string collection's XML keeps null, empty and blank strings apart") {
    const auto strings = NewStrings({nullptr, L"", L"  ", L" <a> & b "});
    const auto loaded = NewStrings({L"old"});
    CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(strings.Get()))));
    CHECK(StringsOf(loaded) == StringsOf(strings));
}

}  // namespace lumora::test
