#include "brix_util/ResourceDll.h"

#include <cwchar>
#include <string>

#include "brix_util/LocaleLibrary.h"
#include "brix_util/ThisModule.h"
#include "brix_util/WideText.h"

namespace lumora {
namespace {

// Strings with which a module may say what its satellites are called and which version they must have.
constexpr UINT kVersionStringId = 64321;
constexpr UINT kBaseNameStringId = 64322;

std::wstring ModuleString(HMODULE module, UINT id) {
    wchar_t text[MAX_PATH];
    return std::wstring(text, LoadStringW(module, id, text, MAX_PATH));
}

Library LoadSatellite(const wchar_t* base, const wchar_t* localeName) {
    return Library(LoadLibraryW((std::wstring(base) + L"_" + localeName + L".DLL").c_str()));
}

}  // namespace

Library LoadResourceDll(HMODULE module, LCID locale) {
    const std::wstring path = ModulePath(module);
    if (path.empty()) return nullptr;
    const PathParts parts = SplitPath(path);
    const std::wstring name = ModuleString(module, kBaseNameStringId);
    std::wstring base(parts.drive);
    base.append(parts.directory).append(name.empty() ? parts.name : name).append(L"_RES");

    Library satellite = LoadLocaleResourceDll(base.c_str(), locale);
    if (!satellite) return nullptr;
    const auto getVersion = FindExport<DWORD()>(satellite.get(), "GetResDllVersion");
    if (!getVersion || getVersion() != ParseResDllVersion(module)) return nullptr;
    return satellite;
}

Library LoadLocaleResourceDll(const wchar_t* base, LCID locale) {
    if (!base) return nullptr;
    if (Library universal = LoadSatellite(base, L"xx")) return universal;
    const wchar_t* localeName = GetLocaleName(locale);
    return localeName ? LoadSatellite(base, localeName) : nullptr;
}

DWORD ParseResDllVersion(HMODULE module) {
    return ParseVersionText(ModuleString(module, kVersionStringId));
}

DWORD ParseVersionText(std::wstring_view text) {
    constexpr std::wstring_view kSeparators = L" ,\t\n";
    DWORD version = 0;
    size_t end = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const size_t start = text.find_first_not_of(kSeparators, end);
        if (start == text.npos) break;
        end = text.find_first_of(kSeparators, start);
        const std::wstring token(text.substr(start, end - start));
        const auto number = DWORD(std::wcstol(token.c_str(), nullptr, 10));
        if (number > MAXBYTE) return 0;
        version |= number << shift;
    }
    return version;
}

UINT CodePageFromLcid(LCID locale) noexcept {
    if (locale == LOCALE_USER_DEFAULT) locale = GetUserDefaultLCID();
    if (locale == LOCALE_SYSTEM_DEFAULT) locale = GetSystemDefaultLCID();
    constexpr WORD kKoreanJohab = 2;
    const WORD sublanguage = SUBLANGID(LANGIDFROMLCID(locale));
    switch (PRIMARYLANGID(LANGIDFROMLCID(locale))) {
        case LANG_ARABIC: return 1256;
        case LANG_BULGARIAN:
        case LANG_RUSSIAN: return 1251;
        case LANG_CHINESE:
            return sublanguage == SUBLANG_CHINESE_SIMPLIFIED || sublanguage == SUBLANG_CHINESE_SINGAPORE ? 936 : 950;
        case LANG_CZECH:
        case LANG_HUNGARIAN:
        case LANG_POLISH:
        case LANG_ROMANIAN:
        case LANG_CROATIAN:
        case LANG_SLOVAK:
        case LANG_ALBANIAN: return 1250;
        case LANG_GREEK: return 1253;
        case LANG_HEBREW: return 1255;
        case LANG_JAPANESE: return 932;
        case LANG_KOREAN: return sublanguage == kKoreanJohab ? 1361 : 949;
        case LANG_THAI: return 874;
        case LANG_TURKISH: return 1254;
        default: return 1252;
    }
}

}  // namespace lumora
