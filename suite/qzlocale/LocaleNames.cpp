#include "brix_util/LocaleLibrary.h"

namespace lumora {
namespace {

struct Language {
    WORD primary;
    const wchar_t* name;
};

constexpr Language kLanguages[] = {
    {LANG_ARABIC, L"ar"},  {LANG_BULGARIAN, L"bg"},  {LANG_CZECH, L"cs"},    {LANG_DANISH, L"da"},
    {LANG_DUTCH, L"nl"},   {LANG_ENGLISH, L"en"},    {LANG_FINNISH, L"fi"},  {LANG_FRENCH, L"fr"},
    {LANG_GERMAN, L"de"},  {LANG_GREEK, L"el"},      {LANG_HEBREW, L"he"},   {LANG_HUNGARIAN, L"hu"},
    {LANG_ITALIAN, L"it"}, {LANG_JAPANESE, L"ja"},   {LANG_KOREAN, L"ko"},   {LANG_NORWEGIAN, L"no"},
    {LANG_POLISH, L"pl"},  {LANG_PORTUGUESE, L"pt"}, {LANG_ROMANIAN, L"ro"}, {LANG_RUSSIAN, L"ru"},
    {LANG_SLOVAK, L"sk"},  {LANG_SPANISH, L"es"},    {LANG_SWEDISH, L"sv"},  {LANG_THAI, L"th"},
    {LANG_TURKISH, L"tr"},
};

bool IsSimplifiedChinese(LANGID language) noexcept {
    return SUBLANGID(language) == SUBLANG_CHINESE_SIMPLIFIED || SUBLANGID(language) == SUBLANG_CHINESE_SINGAPORE;
}

}  // namespace

LCID GetDefaultLocaleId() noexcept {
    return GetUserDefaultLCID();
}

const wchar_t* GetLocaleName(LCID locale) noexcept {
    const LANGID language = LANGIDFROMLCID(ConvertDefaultLocale(locale));
    if (PRIMARYLANGID(language) == LANG_CHINESE) return IsSimplifiedChinese(language) ? L"zh_CN" : L"zh_TW";
    for (const Language& known : kLanguages) {
        if (known.primary == PRIMARYLANGID(language)) return known.name;
    }
    return nullptr;
}

}  // namespace lumora
