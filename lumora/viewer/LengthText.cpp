#include "lumora/viewer/LengthText.h"

#include <charconv>
#include <limits>
#include <string>

#include "brix_util/tq_error.h"

namespace lumora {
namespace {

/// Not through printf, whose decimal point follows the C locale that the host may have set.
std::wstring WithOneDecimal(double number) {
    char text[std::numeric_limits<double>::max_exponent10 + sizeof "-0.0"];
    char* end = std::to_chars(text, std::end(text), number, std::chars_format::fixed, 1).ptr;
    return std::wstring(text, end);
}

}  // namespace

HRESULT GetLengthText(double number, const Text& unit, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] { *out = Bstr(WithOneDecimal(number).append(ViewOf(unit.Get()))).Detach(); }, E_OUTOFMEMORY);
}

HRESULT KeptLengthText::Get(double number, const Text& unit, LPCWSTR* out) noexcept {
    if (!out) return E_POINTER;
    const HRESULT result = text_ ? S_OK : GetLengthText(number, unit, text_.Put());
    *out = text_.Get();
    return result;
}

HRESULT KeptLengthText::Get(double number, const Text& unit, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    LPCWSTR text = nullptr;
    const HRESULT result = Get(number, unit, &text);
    return FAILED(result) ? result : CopyBstrOut(text, out);
}

}  // namespace lumora
