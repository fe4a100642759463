/*
 * Turns lists of records into page objects and reads their properties back by path, so that tests
 * can state what they expect as short tables. Reading goes from encoded records through the
 * factory to a page; checking goes from a path through one step after another to a value, which is
 * compared as text.
 */
#include "tests/EPFObjectModel/PageFixtures.h"

#include <cwctype>

namespace lumora::test::epf {
namespace {

// Takes one step of a path: a leading digit means an item of a collection, any other name a
// property or else a method without arguments. The name must not be empty, since its first
// character decides.
Variant Step(IUnknown* object, const std::wstring& name) {
    const LateBound holder(object);
    if (std::iswdigit(name.front())) {
        Variant index(std::stol(name)), item;
        DISPPARAMS arguments{&index, nullptr, 1, 0};
        CheckHResult(holder.Object()->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &arguments, item.Put(),
                                             nullptr, nullptr));
        return item;
    }
    // Properties come first because they are read through their own description; a name that is
    // not among them is left to a call.
    for (const PropertyInfo& property : holder.Properties()) {
        if (property.name == name) return holder.Get(property);
    }
    return holder.Call(name);
}

}  // namespace

ComPtr<ITKVEPFFactory> NewFactory() {
    return Create<ITKVEPFFactory>(CLSID_EPFFactory);
}

PagePtr ReadPage(const Records& records, const ComPtr<ITKVEPFFactory>& factory) {
    PagePtr page;
    const HRESULT result = factory->GetPageObject(Encode(records).AsVariant(), page.Put());
    if (FAILED(result)) FAIL(Narrow(TakeErrorDescription()));
    return page;
}

std::wstring FailureOf(const Records& records, const ComPtr<ITKVEPFFactory>& factory) {
    // The pointer starts out as something other than null, so that finding null afterwards proves
    // that the factory cleared it.
    auto* page = reinterpret_cast<ITKVPageObjectInstance*>(1);
    REQUIRE_EQ(Result{factory->GetPageObject(Encode(records).AsVariant(), &page)}, Result{E_FAIL});
    CHECK(page == nullptr);
    return TakeErrorDescription();
}

void CheckRefused(const Records& records, size_t position, const std::wstring& reason) {
    const std::wstring description = FailureOf(records);
    // The tag is looked up in the same records, so a position of 0 or past the end raises an error
    // in `at` instead of comparing nonsense.
    const std::wstring ending = L" - record " + std::to_wstring(position) + L" (tag " +
                                std::to_wstring(records.at(position - 1).tag) + L") " + reason;
    CHECK_MESSAGE(description.ends_with(ending), description, " should end with ", ending);
}

Records OpenSection(const Records& definitions) {
    // The page and section come last, so objects appended to the result land in that section. The
    // formats are number 0 of their kinds.
    return Records{Report()} + definitions + Records{ObjectFormat(), kFieldFormat, Page(), Section()};
}

Variant ValueAt(IUnknown* object, std::wstring_view path) {
    const size_t dot = path.find(L'.');
    Variant value = Step(object, std::wstring(path.substr(0, dot)));
    if (dot == path.npos) return value;
    // For "0.Border" this takes item 0 and then asks it for "Border". `value` keeps the item alive
    // until the rest of the path is done, and every step but the last must give an object.
    return ValueAt(value.pdispVal, path.substr(dot + 1));
}

ComPtr<ITKVReportObjectInstances> ObjectsOf(const PagePtr& page, LONG section) {
    return GET(ItemAt(GET(page, SectionInstances), section), ReportObjectInstances);
}

void CheckValuesOf(IUnknown* object, std::initializer_list<Expected> values) {
    for (const Expected& expected : values) {
        INFO(Narrow(expected.path));
        CHECK_EQ(Describe(ValueAt(object, expected.path)), expected.text);
    }
}

void CheckBounds(const ComPtr<IUnknown>& object, Box expected) {
    CheckValues(object, {{L"OffsetX", int(expected.x)},
                         {L"OffsetY", int(expected.y)},
                         {L"Width", int(expected.width)},
                         {L"Height", int(expected.height)}});
}

std::wstring ObjectTextOf(const ComPtr<ITKVReportObjectInstance>& object) {
    return CALL(object, GetObjectText);
}

}  // namespace lumora::test::epf
