#include <cerrno>

#include "brix_util/StringTokenizer.h"
#include "brix_util/ThisModule.h"
#include "brix_util/WideText.h"
#include "brix_util/tqbstr.h"
#include "brix_util/tqbstrformat.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

bool IsEmptyButNotNull(const Bstr& text) {
    return text && text.View().empty();
}

/// The tokens of a text, with delimiters in angle brackets and the others in square ones.
std::wstring Tokens(StringTokenizer& tokenizer, std::wstring_view source) {
    tokenizer.SetSource(source);
    std::wstring all, token;
    for (bool isDelimiter; tokenizer.NextToken(token, isDelimiter);) {
        all += isDelimiter ? L"<" + token + L">" : L"[" + token + L"]";
    }
    return all;
}

}  // namespace

TEST_CASE("texts compare exactly, and null equals empty") {
    CHECK(CompareBstr(nullptr, L""));
    CHECK(CompareBstr(L"", nullptr));
    CHECK_FALSE(CompareBstr(nullptr, L"a"));
    CHECK_FALSE(CompareBstr(L"Abc", L"abc"));
    CHECK(CompareBstr(L"Abc", L"abc", true));
}

TEST_CASE("a message's placeholders give way to its arguments") {
    const std::pair<const wchar_t*, std::wstring_view> cases[] = {
        {L"%1 - %3", L"a%3 - -7"},
        {L"%1%2%1", L"a%3a%3"},
        {L"100%% %3", L"100% -7"},
        {L"%%1", L"%1"},
        {L"%0 %4 %31 %x %", L"%0 %4 %31 %x %"},
        {L"%003", L"-7"},
        {L"%18446744073709551617", L"%18446744073709551617"},
        {L"%2", L""},
        {nullptr, L""},
    };
    for (const auto& [format, expected] : cases) {
        const Bstr text = MessageBuilder(format).AddText(L"a%3").AddText(nullptr).AddNumber(-7).Format();
        REQUIRE(text);
        CHECK(text.View() == expected);
        CHECK(SysStringLen(text.Get()) == expected.size());
    }
}

TEST_CASE("a substring is null when its range does not lie in the text") {
    CHECK(Substring(L"abcdef", 2, 4).View() == L"cd");
    CHECK(Substring(L"abcdef", 2, -1).View() == L"cdef");
    CHECK(IsEmptyButNotNull(Substring(L"abcdef", 3, 3)));
    for (const auto& [start, end] : {std::pair(6, -1), {-2, 3}, {2, 7}, {4, 2}}) {
        CHECK_FALSE(Substring(L"abcdef", start, end));
    }
    CHECK_FALSE(Substring(nullptr, 0, 1));
}

TEST_CASE("strings are joined, trimmed, counted and searched") {
    CHECK(ConcatStrings({L"a", nullptr, L"", L"bc"}).View() == L"abc");
    CHECK(NumberToBstr(LONG_MIN).View() == L"-2147483648");
    CHECK(TrimBstr(Bstr(L" \ta b\r\n")).View() == L"a b");
    CHECK(IsEmptyButNotNull(TrimBstr(Bstr(L"  "))));

    CHECK(CharacterCount(nullptr) == 0);
    CHECK(CharacterCount(Bstr(L"a\U0001F600b").Get()) == 3);
    CHECK(CharacterCount(Bstr(L"a\xD83D").Get()) == 2);

    CHECK(StartsWithAt(L"abcd", L"cd", 2));
    CHECK_FALSE(StartsWithAt(L"abcd", L"cde", 2));
    CHECK_FALSE(StartsWithAt(L"abcd", L"", 5));
    CHECK_FALSE(StartsWithAt(nullptr, L"", 0));
}

TEST_CASE("the bounded routines stay inside their buffer and terminate it") {
    wchar_t memory[] = L"#####";
    const std::span<wchar_t> buffer(memory, 4);
    const auto check = [&](int result, int expectedResult, std::wstring_view expectedText) {
        CHECK(result == expectedResult);
        CHECK(ViewOf(memory) == expectedText);
        CHECK(memory[4] == L'#');
    };
    check(FormatWide(buffer, L"%d", 123), 3, L"123");
    check(FormatWide(buffer, L"%d", 4567), -1, L"456");
    check(CopyWide(buffer, L"abcd"), ERANGE, L"abc");
    check(CopyWide(buffer, L"xyz", 2), 0, L"xy");
    check(ConcatWide(buffer, L"12"), ERANGE, L"xy1");
    check(NumberToWide(-12, buffer), 0, L"-12");
    check(ULongToWideText(1000, buffer), ERANGE, L"");
    check(ULongToWideText(0xFFF, buffer, 16), 0, L"fff");
    check(ULongToWideText(1, buffer, 1), EINVAL, L"");
    check(int(ModuleFileNameWide(nullptr, buffer)), 4, ModulePath(nullptr).substr(0, 3));
}

TEST_CASE("a path splits into drive, directory, name and extension") {
    wchar_t drive[3], directory[16], name[8], extension[5];
    CHECK(SplitPathWide(LR"(C:\a.b/c\d.e.dll)", drive, directory, name, extension) == 0);
    CHECK(ConcatStrings({drive, L"|", directory, L"|", name, L"|", extension}).View() == LR"(C:|\a.b/c\|d.e|.dll)");
    CHECK(SplitPathWide(LR"(\\host.x\a long name)", {}, {}, name, extension) == ERANGE);
    CHECK(ConcatStrings({name, L"|", extension}).View() == L"a long |");
}

TEST_CASE("the tokenizer yields tokens and delimiters, and respects quotes") {
    StringTokenizer tokenizer;
    for (const wchar_t* delimiter : {L"", L",", L"::", L":"}) tokenizer.AddDelimiter(delimiter);
    CHECK(Tokens(tokenizer, L"a,,b") == L"[a]<,><,>[b]");
    CHECK(Tokens(tokenizer, L"a:::'b") == L"[a]<::><:>['b]");
    CHECK(Tokens(tokenizer, L"") == L"");

    tokenizer.SetQuote(L"'", L"''");
    CHECK(Tokens(tokenizer, L"x'a,b'y,'',z") == L"[xa,by]<,>[]<,>[z]");
    CHECK(Tokens(tokenizer, L"'open,") == L"[open,]");
    CHECK(tokenizer.Quote(L"it's, 'so'") == L"'it''s, ''so'''");
    CHECK(Tokens(tokenizer, tokenizer.Quote(L"it's, 'so'")) == L"[it's, 'so']");
}

}  // namespace lumora::test
