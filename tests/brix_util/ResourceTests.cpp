#include "brix_util/ResourceDll.h"
#include "brix_util/ResourceDllManager.h"
#include "tests/brix_util/TestStrings.h"
#include "tests/support/Checks.h"

namespace lumora::test {

TEST_CASE("a version text packs into four bytes") {
    const std::pair<const wchar_t*, DWORD> cases[] = {
        {L"1,2,3,4", 0x01020304},
        {L" 1, 2\t3\n4 500", 0x01020304},
        {L"255,x,7y,0", 0xFF000700},
        {L"12,1", 0x0C010000},
        {L"", 0},
        {L"1,300,3,4", 0},
        {L"1,-2,3,4", 0},
        {L"1,4294967297,3,4", 0},
    };
    for (const auto& [text, version] : cases) CHECK(ParseVersionText(text) == version);
    CHECK(ParseResDllVersion(ThisModule()) == 0);
}

TEST_CASE("a locale's language chooses its code page") {
    const std::pair<LCID, UINT> cases[] = {{2052, 936},  {4100, 936},  {1028, 950},  {2066, 1361},  {1042, 949},
                                           {1033, 1252}, {1049, 1251}, {1052, 1250}, {0x10411, 932}};
    for (const auto& [locale, codePage] : cases) CHECK(CodePageFromLcid(locale) == codePage);
}

TEST_CASE("a locale without a satellite is served by the default resources, or else by the module") {
    ResourceDllManager manager;
    CHECK(manager.GetResourceModule(kGerman) == ThisModule());

    const HMODULE other = GetModuleHandleW(L"kernel32.dll");
    manager.SetInstances(ThisModule(), other);
    CHECK(manager.GetResourceModule(kGerman) == other);
    CHECK(manager.GetResourceModule(LOCALE_USER_DEFAULT) == other);
    CHECK_FALSE(LoadLocaleResourceDll(nullptr, kGerman));
}

TEST_CASE("strings and data come from the resource module") {
    CHECK(LoadLocalizedString(kEnglish, kDeniedId).View() == L"Denied");
    CHECK(LoadResourceBstr(kDeniedId).View() == L"Denied");
    CHECK_FALSE(LoadResourceBstr(kEnglish, kMissingId));

    wchar_t buffer[4];
    CHECK(LoadResourceString(kEnglish, kDeniedId, buffer) == 3);
    CHECK(ViewOf(buffer) == L"Den");
    CHECK(LoadResourceString(kEnglish, kDeniedId, std::span(buffer, 0)) == 0);

    const auto data = LoadResourceData(kEnglish, L"Sample", RT_RCDATA);
    CHECK(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()) == "abc");
    CHECK(LoadResourceData(kEnglish, L"Absent", RT_RCDATA).empty());
}

}  // namespace lumora::test
