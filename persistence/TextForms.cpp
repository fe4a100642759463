#include "persistence/TextForms.h"

#include <array>
#include <cmath>
#include <cwchar>

#include "brix_util/WideText.h"

namespace lumora {
namespace {

/// Year, month, day, hour, minute and second. OLE's date conversions know no milliseconds.
using DateFields = std::array<int, 6>;

DateFields FieldsOf(const SYSTEMTIME& time) {
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

}  // namespace

Variant ConvertXmlValue(const VARIANT& value, VARTYPE type) {
    Variant converted;
    const HRESULT result = VariantChangeTypeEx(&converted, const_cast<VARIANT*>(&value), kXmlLocale, 0, type);
    if (FAILED(result)) throw _com_error(result);
    return converted;
}

Bstr ToXmlText(const VARIANT& value) {
    return Bstr::Adopt(ConvertXmlValue(value, VT_BSTR).Detach().bstrVal);
}

Bstr DateToXmlText(DATE date) {
    SYSTEMTIME time{};
    if (std::isnan(date) || !VariantTimeToSystemTime(date, &time)) throw _com_error(DISP_E_OVERFLOW);
    wchar_t text[65];
    FormatWide(text, L"%d-%u-%uT%u:%u:%u.%u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
               time.wSecond, time.wMilliseconds);
    return Bstr(text);
}

DATE DateFromXmlText(const wchar_t* text) {
    DateFields fields{};
    auto& [year, month, day, hour, minute, second] = fields;
    std::swscanf(text, L"%9d-%9d-%9dT%9d:%9d:%9d", &year, &month, &day, &hour, &minute, &second);
    SYSTEMTIME time{WORD(year), WORD(month), 0, WORD(day), WORD(hour), WORD(minute), WORD(second), 0};

    // The conversion makes something of 30 February or month 0, so a date is what comes back unchanged.
    DATE date = 0;
    if (!SystemTimeToVariantTime(&time, &date) || !VariantTimeToSystemTime(date, &time) || FieldsOf(time) != fields) {
        throw _com_error(DISP_E_TYPEMISMATCH);
    }
    return date;
}

Bstr FromThreadCodePage(std::string_view text) {
    // No code page makes more than one UTF-16 unit of a byte.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide.empty() && !text.empty() ? Bstr() : Bstr(wide);
}

}  // namespace lumora
