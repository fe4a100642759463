#include "brix_util/Library.h"
#include "brix_util/LocaleLibrary.h"
#include "brix_util/ThisModule.h"
#include "tests/brix_util/TestStrings.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

/// Checks that the library writes at most `capacity` characters and a zero after them, and nothing past the zero.
std::wstring LocaleString(LocaleStrings strings, LCID locale, UINT id, int capacity = 255) {
    std::wstring buffer(capacity + 2, L'#');
    const int length = LoadLocaleString(strings, LANGIDFROMLCID(locale), id, buffer.data(), capacity);
    REQUIRE(length >= 0);
    REQUIRE(length <= capacity);
    CHECK(buffer[length] == L'\0');
    CHECK(buffer.find_first_not_of(L'#', length + 1) == buffer.npos);
    return buffer.substr(0, length);
}

}  // namespace

TEST_CASE("the locale library finds a string in the language asked for, or else in any") {
    const LocaleStrings strings = OpenLocaleStrings(ThisModule(), 0, 0, 1);
    constexpr LCID kJapanese = 1041;
    CHECK(LocaleString(strings, kEnglish, kAffirmedId) == L"Affirmed");
    CHECK(LocaleString(strings, kGerman, kAffirmedId) == L"Bejaht");
    CHECK(LocaleString(strings, kGerman, kDeniedId) == L"Denied");
    CHECK(LocaleString(strings, kJapanese, kGermanOnlyId) == L"Nur deutsch");
    CHECK(LocaleString(strings, kEnglish, kMissingId) == L"");
    CHECK(LocaleString(strings, kEnglish, kAffirmedId + 0x100000) == L"");
    CHECK(LocaleString(strings, kEnglish, kAffirmedId, 8) == L"Affirmed");
    CHECK(LocaleString(strings, kEnglish, kAffirmedId, 4) == L"Affi");
    CHECK(LocaleString(strings, kEnglish, kAffirmedId, 0) == L"");
}

TEST_CASE("a string handle that names no loaded module gives no string") {
    Library client(LoadLibraryW(L"msxml3.dll"));
    REQUIRE(client);
    const LocaleStrings strings = OpenLocaleStrings(client.get(), 0, 0, 1);
    CHECK(strings != 0);
    client.reset();
    for (const LocaleStrings stale : {strings, LocaleStrings{0}, LocaleStrings{0x7123}}) {
        CHECK(LocaleString(stale, kEnglish, kAffirmedId) == L"");
    }
}

TEST_CASE("locales have the names of their satellites") {
    CHECK(ViewOf(GetLocaleName(kGerman)) == L"de");
    CHECK(ViewOf(GetLocaleName(2057)) == L"en");
    CHECK(ViewOf(GetLocaleName(2052)) == L"zh_CN");
    CHECK(ViewOf(GetLocaleName(1028)) == L"zh_TW");
    CHECK(GetLocaleName(LOCALE_USER_DEFAULT) == GetLocaleName(GetDefaultLocaleId()));
    CHECK(GetLocaleName(0x03FF) == nullptr);
}

TEST_CASE("the locale library exports by ordinal only") {
    const HMODULE library = GetModuleHandleW(L"qzlocale-1-0.dll");
    const auto exports = [&](const char* name) { return GetProcAddress(library, name) != nullptr; };
    for (const int ordinal : {3, 50, 53, 66}) CHECK(exports(MAKEINTRESOURCEA(ordinal)));
    CHECK_FALSE(exports("GetLocaleName"));
}

}  // namespace lumora::test
