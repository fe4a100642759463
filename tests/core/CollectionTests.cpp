#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Collection = ComPtr<ITKVReportObjectInstances>;

ComPtr<ITKVReportObjectInstance> ObjectOfWidth(LONG width) {
    auto object = Create<ITKVReportObjectInstance>(CLSID_OlapSectHeadObjectInstance);
    CheckHResult(object->put_Width(width));
    return object;
}

/// Width 0 stands for a null entry.
Collection CollectionOf(const std::vector<LONG>& widths) {
    auto collection = Create<ITKVReportObjectInstances>(CLSID_ReportObjectInstances);
    for (const LONG width : widths) CheckHResult(collection->Add(width ? ObjectOfWidth(width).Get() : nullptr));
    return collection;
}

std::wstring WidthsOf(const Collection& collection) {
    std::wstring widths;
    for (LONG i = 0; i < GET(collection, Count); ++i) {
        const auto item = ItemAt(collection, i);
        widths += std::to_wstring(item ? GET(item, Width) : 0);
    }
    return widths;
}

}  // namespace

TEST_CASE("a collection is edited by index and refuses indexes outside it") {
    const Collection collection = CollectionOf({1, 0, 3});
    CHECK_OK(collection->Insert(3, ObjectOfWidth(4).Get()));
    CHECK_OK(collection->Insert(0, ObjectOfWidth(5).Get()));
    CHECK_OK(collection->Remove(1));
    CHECK_OK(collection->put_Item(2, ObjectOfWidth(6).Get()));
    CHECK_OK(collection->EnsureCapacity(-5));
    CHECK_OK(collection->EnsureCapacity(1000));
    CHECK_HR(collection->EnsureCapacity(0x40000000), E_OUTOFMEMORY);

    for (const LONG index : {-1, 4}) {
        auto* item = reinterpret_cast<ITKVReportObjectInstance*>(1);
        CHECK_HR(collection->get_Item(index, &item), DISP_E_BADINDEX);
        CHECK(item == nullptr);
        CHECK_HR(collection->put_Item(index, nullptr), DISP_E_BADINDEX);
        CHECK_HR(collection->Remove(index), E_INVALIDARG);
        CHECK_HR(collection->Insert(index < 0 ? index : index + 1, nullptr), E_INVALIDARG);
    }
    CHECK(WidthsOf(collection) == L"5064");
}

TEST_CASE("a collection finds an item by content") {
    const Collection collection = CollectionOf({1, 0, 3, 3});
    LONG index = 99;
    CHECK_OK(collection->FindIndexOf(ObjectOfWidth(3).Get(), &index));
    CHECK(index == 2);
    CHECK_OK(collection->FindIndexOf(nullptr, &index));
    CHECK(index == 1);
    CHECK_HR(collection->FindIndexOf(ObjectOfWidth(9).Get(), &index), S_FALSE);
    CHECK(index == -1);
}

TEST_CASE("collections copy and compare item by item, in order") {
    const Collection source = CollectionOf({1, 0, 3});
    CHECK_FALSE(Equal(source, CollectionOf({3, 0, 1})));
    CHECK_FALSE(Equal(source, CollectionOf({1, 0})));

    const Collection target = CollectionOf({7, 8, 9, 9});
    CHECK_OK(source->CopyTo(target.Get(), VARIANT_TRUE));
    CHECK_OK(source->CopyTo(source.Get(), VARIANT_TRUE));
    const Collection shallow = CloneOf(source, false);
    CHECK_OK(ItemAt(source, 0)->put_Width(2));
    CHECK(WidthsOf(target) == L"103");
    CHECK(WidthsOf(shallow) == L"203");
}

TEST_CASE("an enumerator walks a snapshot") {
    const Collection collection = CollectionOf({1, 0, 3});
    const auto enumerator = Query<IEnumVARIANT>(GET(collection, _NewEnum));
    CHECK_OK(collection->RemoveAll());

    CHECK_OK(enumerator->Skip(1));
    const auto copy = CALL(enumerator, Clone);
    Variant items[3];
    ULONG fetched = 0;
    CHECK_HR(enumerator->Next(3, items, &fetched), S_FALSE);
    REQUIRE(fetched == 2);
    CHECK((items[0].vt == VT_DISPATCH && !items[0].pdispVal));
    CHECK(GET(Query<ITKVReportObjectInstance>(items[1].pdispVal), Width) == 3);

    CHECK_OK(copy->Skip(2));
    CHECK_HR(copy->Skip(1), S_FALSE);
    CHECK_OK(copy->Reset());
    CHECK_OK(copy->Next(1, items[2].Put(), nullptr));
    CHECK(GET(Query<ITKVReportObjectInstance>(items[2].pdispVal), Width) == 1);
}

TEST_CASE("a load replaces a collection's entries and takes only objects that it can hold") {
    const Collection collection = CollectionOf({9});
    CHECK_OK(LoadFromElement(collection.Get(), Reparse(SaveToElement(CollectionOf({1, 0, 3}).Get()))));
    CHECK(WidthsOf(collection) == L"103");

    const Element border = ParseElement(L"<C><ReportObjectInstance xsi:type='KorvelReports12.RuntimeBorder'/></C>");
    CHECK_HR(LoadFromElement(collection.Get(), border), E_NOINTERFACE);
    CHECK(WidthsOf(collection) == L"");
}

}  // namespace lumora::test
