#include <algorithm>

#include "brix_util/LocaleLibrary.h"
#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/support/ImportPatch.h"
#include "tests/support/Nesting.h"
#include "tests/support/Xml.h"

namespace lumora::test::epf {
namespace {

constexpr wchar_t kTooManyObjects[] = L"The data asks for too many objects for its size";

/// Pages of which each shows the next so many times. The last one's section is still open.
Records Nested(WORD depth, size_t timesEach = 1) {
    Records records = OpenSection({SubreportDefinition(L"Orders")});
    for (WORD page = 0; page < depth; ++page) {
        records = std::move(records) + Records(timesEach, Subreport({}, page)) + Records{kBlankPage, Section()};
    }
    return records;
}

void FillCapacity(wchar_t* buffer, int capacity) noexcept {
    *std::fill_n(buffer, capacity, L'w') = L'\0';
}

TEST_CASE("a subreport has its names, its font colour and the page that it counts to") {
    const auto objects = ObjectsOf(
        ReadPage(OpenSection({SubreportDefinition(L"Orders"), SubreportDefinition(nullptr), GraphicDefinition()}) +
                 Records{FontColor({.color = 7}), Subreport({}, 1, 0, L"Tab"), Subreport({1}, 0), Subreport({2}, 0),
                         Page({.width = 1}), Page({.width = 2})}));
    CheckValues(At(objects, L"0"), {{L"SubreportName", L"Orders"},
                                    {L"ToolTipText", L"Subreport:Orders"},
                                    {L"TabText", L"Tab"},
                                    {L"FontColor.Color", 7},
                                    {L"SubreportPageObject.PageWidth", 2}});
    CheckValues(At(objects, L"1"),
                {{L"ToolTipText", L"Subreport:"}, {L"FontColor", nullptr}, {L"SubreportPageObject.PageWidth", 1}});
    CheckValues(At(objects, L"2"), {{L"SubreportName", nullptr}, {L"ToolTipText", nullptr}});
}

TEST_CASE("a subreport's made-up name takes the locale library's whole capacity, and no text for a count beyond it") {
    // Each fills the whole capacity, as the library may, and answers with another count.
    using Load = int(LocaleStrings, LANGID, UINT, wchar_t*, int) noexcept;
    const struct {
        std::string name;
        Load* load;
        std::wstring toolTip;
    } cases[] = {
        {"the capacity",
         [](LocaleStrings, LANGID, UINT, wchar_t* buffer, int capacity) noexcept {
             FillCapacity(buffer, capacity);
             return capacity;
         },
         std::wstring(255, L'w') + L":Orders"},
        {"a negative count",
         [](LocaleStrings, LANGID, UINT, wchar_t* buffer, int capacity) noexcept {
             FillCapacity(buffer, capacity);
             return -1;
         },
         L":Orders"},
        {"a count above the capacity",
         [](LocaleStrings, LANGID, UINT, wchar_t* buffer, int capacity) noexcept {
             FillCapacity(buffer, capacity);
             return capacity + 1;
         },
         L":Orders"},
    };
    const Records records = OpenSection({SubreportDefinition(L"Orders")}) + Records{Subreport({}, 0), kBlankPage};
    for (const auto& [name, load, toolTip] : cases) {
        INFO(name);
        const auto factory = NewFactory();
        ImportPatch lumora(L"Lumora.dll");
        lumora.Divert("qzlocale-1-0.dll", 53, load);
        CheckValues(ItemAt(ObjectsOf(ReadPage(records, factory)), 0), {{L"ToolTipText", toolTip.c_str()}});
    }
}

TEST_CASE("on-demand subreports are counted anew in each read, in any locale") {
    const Variant data = Encode(OpenSection({SubreportDefinition(L"Orders")}) +
                                Records{OnDemandSubreport({}), OnDemandSubreport({}, L"More", kNone, L"Tab")})
                             .AsVariant();
    const auto factory = NewFactory();
    for (const LCID locale : {0x0409, 0x0407}) {
        PagePtr page;
        REQUIRE_OK(factory->GetLocaleSpecificPageObject(data, locale, page.Put()));
        CheckValues(ObjectsOf(page), {{L"0.OnDemandSubreportIndex", 0},
                                      {L"1.OnDemandSubreportIndex", 1},
                                      {L"1.OnDemandSubreportDisplayString", L"More"},
                                      {L"1.TabText", L"Tab"},
                                      {L"1.ToolTipText", L"Subreport:Orders"}});
    }
}

TEST_CASE("the locale that a read is given holds for the factory's later reads") {
    constexpr LANGID kGerman = 0x0407, kEnglish = 0x0409;
    ImportPatch lumora(L"Lumora.dll");
    lumora.Divert(
        "qzlocale-1-0.dll", 53, +[](LocaleStrings, LANGID language, UINT, wchar_t* buffer, int capacity) noexcept {
            const std::wstring_view word = language == kGerman ? L"Bericht" : L"Report";
            const int length = std::min(int(word.size()), capacity);
            *std::copy_n(word.data(), length, buffer) = L'\0';
            return length;
        });
    const Variant data =
        Encode(OpenSection({SubreportDefinition(L"Orders")}) + Records{Subreport({}, 0), kBlankPage}).AsVariant();
    const auto factory = NewFactory();
    for (const auto& [locale, toolTip] : {std::pair{kGerman, L"Bericht:Orders"}, {kEnglish, L"Report:Orders"}}) {
        PagePtr page;
        REQUIRE_OK(factory->GetLocaleSpecificPageObject(data, locale, page.Put()));
        CheckValues(ItemAt(ObjectsOf(page), 0), {{L"ToolTipText", toolTip}});
        REQUIRE_OK(factory->GetPageObject(data, page.Put()));
        CheckValues(ItemAt(ObjectsOf(page), 0), {{L"ToolTipText", toolTip}});
    }
}

TEST_CASE("a page cannot contain itself") {
    for (const WORD depth : {1, 3}) {
        const Records records = Nested(depth) + Records{Subreport({}, 0)};
        CheckRefused(records, records.size(), L"names a page that contains it");
    }
}

TEST_CASE("subreports nest 64 deep and no deeper, on a thread with the stack that Windows gives by default") {
    const Records deepest = Nested(64), deeper = Nested(65);
    OnOneMegabyteStack([&] {
        const PagePtr page = ReadPage(deepest);
        const PagePtr loaded = Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
        CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(page.Get())));
        CHECK(Equal(page, CloneOf(page)));
        CHECK(Equal(page, loaded));
        CheckRefused(deeper, deeper.size() - 2, L"nests subreports more than 64 deep");
    });
}

TEST_CASE("a few bytes cannot ask for objects without end" * doctest::test_suite("large") * doctest::skip()) {
    CHECK_EQ(FailureOf(Nested(60, 2)), kTooManyObjects);
}

TEST_CASE("a few bytes cannot ask for copies of a long text without end" * doctest::test_suite("large") *
          doctest::skip()) {
    const std::wstring text(1'000'000, L'x');
    const Records named{Report(), LineDefinition(false, text.c_str()), Adornment(),
                        Group(std::vector<DWORD>(60'000, 1), L"")};
    const Records sharing = Nested(2, 40) + named + Records{Line(), Section({.kind = kGroupHeader}), Graphic()};
    const auto outer = ObjectsOf(ReadPage(sharing));
    const auto dataContextIn = [&](const wchar_t* subreport) {
        const auto object =
            At<ITKVReportObjectInstanceEx>(At(outer, subreport),
                                           L"SubreportPageObject.SectionInstances.0.ReportObjectInstances.0."
                                           L"SubreportPageObject.SectionInstances.1.ReportObjectInstances.0");
        LPCWSTR path = nullptr;
        CheckHResult(object->getDataContext(&path));
        return path;
    };
    CHECK_EQ(ViewOf(dataContextIn(L"0")).size(), 119'999);
    CHECK(static_cast<const void*>(dataContextIn(L"0")) == dataContextIn(L"39"));

    // The suite's objects cannot share a text, so theirs count.
    const Record bookmarked = Graphic({.flags = kHasBookmark, .bookmark = Bookmark{text.c_str() + 950'000}});
    CHECK_EQ(FailureOf(Nested(2, 100) + Records{bookmarked}), kTooManyObjects);
}

}  // namespace
}  // namespace lumora::test::epf
