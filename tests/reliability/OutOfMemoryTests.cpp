#include "tests/reliability/Samples.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Thread.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Made = ComPtr<IUnknown>;

/// Makes an object or an XML element, or raises a failure. Null stands for a wrong result.
using Operation = std::function<Made()>;

Element Saved(IUnknown* object) {
    return SaveToElement(object, NewContext().Get());
}

std::wstring Describe(const Made& result) {
    const Element element = Query<IXMLDOMElement>(result);
    return XmlOf(element ? element : Saved(result.Get()));
}

/// Tells whether the operation has met the shortage. It runs on a new thread, so that the DLLs must also allocate what
/// they keep for a thread, and free that when it ends.
bool Attempt(AllocationWatch& watch, const Operation& operation, const std::wstring& expected, size_t granted,
             size_t refused) {
    const size_t blocksBefore = watch.LiveBlocks();
    Made result;
    watch.Refuse(granted, refused);
    const HRESULT raised = Thread([&] { result = operation(); }).Join();
    const bool hasRefused = watch.StopRefusing();

    INFO("with ", granted, " allocations granted and ", refused, " refused");
    if (!hasRefused) REQUIRE_OK(raised);
    const bool failedOrIsRight = FAILED(raised) || (result && Describe(result) == expected);
    REQUIRE(failedOrIsRight);
    result = nullptr;
    REQUIRE(watch.LiveBlocks() == blocksBefore);
    return hasRefused;
}

/// Lets a shortage of each of the lengths begin at each allocation in turn.
void CheckEveryShortage(const Operation& operation,
                        std::initializer_list<size_t> lengths = {1, AllocationWatch::kAllThatFollow}) {
    const std::wstring expected = Describe(operation());
    AllocationWatch watch;
    for (const size_t length : lengths) {
        size_t granted = 0;
        while (Attempt(watch, operation, expected, granted, length)) ++granted;
        CHECK(granted > 0);
    }
}

/// The work grows with the square of the allocations, and XML needs many, so this has just one member of each sort:
/// texts, numbers, enumerations, a VARIANT, collections, bytes and the suite's objects.
PagePtr SmallPage() {
    using namespace epf;
    constexpr DWORD kStringType = 11;
    constexpr WORD kClip = 1;
    const Records records{
        FontColor(),
        ObjectFormat(),
        kFieldFormat,
        Report(),
        FieldDefinition(L"{Customer.Name}", kStringType),
        FlashDefinition(true),
        Page(),
        Section(),
        Field({.definition = 0}, {.strings = {L"Fjord"}, .value = RecordWriter().String(L"Fjord"), .font = 0}),
        Flash({.definition = 1}, kClip, L"intro.swf", {{L"loop", L"true"}}),
        kEndOfSection,
        Image(kMovie, kClip, "SWF"),
    };
    return ReadPage(*NewPageFactory(), Encode(records).AsVariant());
}

}  // namespace

TEST_CASE("a page that is read while memory runs out is whole or not there, and nothing leaks") {
    const Variant data = SamplePageData();
    CheckEveryShortage([&] { return ReadPage(*NewPageFactory(), data); });
}

TEST_CASE("a tree that is read while memory runs out is whole or not there, and nothing leaks") {
    const Variant data = SampleTreeData();
    CheckEveryShortage([&] { return ReadTree(*NewTreeFactory(), data); });
}

TEST_CASE("a deep clone that is made while memory runs out is whole or not there, and nothing leaks") {
    const PagePtr page = ReadPage(*NewPageFactory(), SamplePageData());
    CheckEveryShortage([&] { return CloneOf(page); });
}

TEST_CASE("a compare while memory runs out is right or fails, and nothing leaks") {
    const PagePtr page = ReadPage(*NewPageFactory(), SamplePageData()), clone = CloneOf(page);
    CheckEveryShortage([&] { return Equal(page, clone) ? page : nullptr; });
}

TEST_CASE("a save while memory runs out is whole or fails, and nothing leaks") {
    const PagePtr page = SmallPage();
    CheckEveryShortage([&] { return Saved(page.Get()); });
}

TEST_CASE("a load while memory runs out is whole or fails, and nothing leaks") {
    const Element saved = Reparse(Saved(SmallPage().Get()));
    const auto creator = NewCreator();
    CheckEveryShortage([&] {
        const auto page = Create<IUnknown>(CLSID_PageObjectInstance);
        const auto context = NewContext(0, creator);
        PassOnFailure(LoadFromElement(page.Get(), saved, context.Get()));
        // A version that could not be read must not pass for a missing one, which stands for "1".
        return context->currentVersion.View() == L"2" ? page : nullptr;
    });
}

TEST_CASE("memory may come back while a thread's first exception is under way") {
    const Variant data = SampleTreeData();
    CheckEveryShortage([&] { return ReadTree(*NewTreeFactory(), data); }, {2, 3, 4, 5, 6});
}

}  // namespace lumora::test
