/*
 * Damages the headers of records in page and tree data and checks the error that each factory
 * leaves behind. The outer error has to name the record by its place, and by its tag too if that
 * much could be read. The inner error has to carry the reader's own words, which are the same for
 * all cases.
 */
#include "idl/ExtendedErrorInfo.h"
#include "tests/reliability/Samples.h"

namespace lumora::test {
namespace {

using epf::Encode;
using epf::Page;
using epf::Report;
using epf::Section;

/// Reads data through the factory of pages or that of trees, and gives the result with no object.
HRESULT Refusal(bool isTree, const RecordWriter& data) {
    if (isTree) {
        // Starts as a pointer that is not null, so the check below proves that the factory cleared
        // it.
        auto* tree = reinterpret_cast<ITKVGroupTree*>(1);
        const HRESULT result = NewTreeFactory()->GetGroupTree(data.AsVariant(), &tree);
        CHECK(tree == nullptr);
        return result;
    }
    auto* page = reinterpret_cast<ITKVPageObjectInstance*>(1);
    const HRESULT result = NewPageFactory()->GetPageObject(data.AsVariant(), &page);
    CHECK(page == nullptr);
    return result;
}

// Builds the ending for a header whose tag was read; the cases that end too early for a tag spell
// out the shorter text themselves.
std::wstring Tagged(const wchar_t* position, WORD tag) {
    return std::wstring(L" - record ") + position + L" (tag " + std::to_wstring(tag) + L") cannot be read";
}

}  // namespace

TEST_CASE("a record whose header the reader refuses is named by its place, with the reader's error as the cause") {
    const RecordWriter page = Encode({Report(), Page()});
    const EtfWriter tree = EtfWriter().Header().Group(L"A", {0});
    const struct {
        bool isTree;
        RecordWriter data;
        std::wstring ending;
    } cases[] = {
        // Longer than the data: the reader has read the tag.
        {false, Encode({Report()}).Word(Page().tag).DWord(0xFFFF).Append(page), Tagged(L"2", Page().tag)},
        {false, Encode({Report(), Page(), Section()}).Cut(1), Tagged(L"3", Section().tag)},
        {true, RecordWriter(tree).Cut(1), Tagged(L"2", EtfWriter::kNode)},
        // Too short to hold a tag and a length: the reader has read neither.
        {false, RecordWriter(page).Byte(1), L" - record 3 cannot be read"},
        {true, RecordWriter(tree).Word(EtfWriter::kNode).Word(0).Byte(0), L" - record 3 cannot be read"},
    };
    for (const auto& [isTree, data, ending] : cases) {
        INFO(Narrow(ending), isTree ? " of a tree" : " of a page");
        CHECK_HR(Refusal(isTree, data), E_FAIL);
        ComPtr<IErrorInfo> error;
        // GetErrorInfo hands over the thread's error and clears it, so it is fetched once, right
        // after the failing call, and all checks below use that one object.
        REQUIRE_OK(GetErrorInfo(0, error.Put()));
        const std::wstring description = CALL(error, GetDescription);
        CHECK_MESSAGE(description.ends_with(ending), description);
        // The cause is reached through the extended interface, since IErrorInfo has no place for
        // an inner error. Both requirements stop the test before a null pointer would be used.
        const auto extended = Query<IExtendedErrorInfo>(error);
        REQUIRE(extended);
        const auto cause = GET(extended, InnerError);
        REQUIRE(cause);
        CHECK(GET(cause, Description) == L"A record is longer than the data that holds it");
    }
}

}  // namespace lumora::test
