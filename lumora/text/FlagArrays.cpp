#include "lumora/text/FlagArrays.h"

#include <algorithm>
#include <span>

#include "brix_util/tq_error.h"
#include "brix_util/tqbstr.h"
#include "persistence/Dom.h"
#include "persistence/XmlNames.h"

namespace lumora {
namespace {

constexpr VARTYPE kFlagArrayType = VT_ARRAY | VT_BOOL;
constexpr wchar_t kFlagArrayTypeName[] = L"BooleanArray";

Variant NewFlagArray(ULONG count) {
    Variant flagArray;
    flagArray.parray = SafeArrayCreateVector(VT_BOOL, 0, count);
    if (!flagArray.parray) RaiseError(E_OUTOFMEMORY);
    flagArray.vt = kFlagArrayType;
    return flagArray;
}

std::span<VARIANT_BOOL> EntriesOf(const VARIANT& flagArray) noexcept {
    return {static_cast<VARIANT_BOOL*>(flagArray.parray->pvData), flagArray.parray->rgsabound[0].cElements};
}

bool IsSet(VARIANT_BOOL flag) noexcept {
    return flag != VARIANT_FALSE;
}

wchar_t DigitFromFlag(VARIANT_BOOL flag) noexcept {
    return IsSet(flag) ? L'1' : L'0';
}

VARIANT_BOOL FlagFromDigit(wchar_t digit) {
    if (digit != L'0' && digit != L'1') RaiseError(DISP_E_TYPEMISMATCH);
    return ToVariantBool(digit == L'1');
}

}  // namespace

HRESULT BoolBytesToVariantArray(const BYTE* bytes, LONG count, VARIANT* out) noexcept {
    if (!bytes || !out) return E_FAIL;
    return Guarded([&] {
        const ULONG length = std::max<LONG>(count, 0);
        Variant flagArray = NewFlagArray(length);
        std::ranges::transform(std::span(bytes, length), EntriesOf(flagArray).begin(), ToVariantBool);
        *out = flagArray.Detach();
    });
}

bool IsFlagArray(const VARIANT& value) noexcept {
    if (value.vt != kFlagArrayType || !value.parray) return false;
    const SAFEARRAY& array = *value.parray;
    if (array.cDims != 1 || array.cbElements != sizeof(VARIANT_BOOL)) return false;
    return array.rgsabound[0].lLbound == 0 && (array.pvData || array.rgsabound[0].cElements == 0);
}

bool FlagArraysEqual(const VARIANT& a, const VARIANT& b) noexcept {
    return IsFlagArray(a) && IsFlagArray(b) && std::ranges::equal(EntriesOf(a), EntriesOf(b), {}, IsSet, IsSet);
}

void WriteFlagArray(IXMLDOMNode* node, const wchar_t* name, const VARIANT& flagArray) {
    const std::span entries = EntriesOf(flagArray);
    const Bstr digits = Bstr::Uninitialised(entries.size());
    std::ranges::transform(entries, digits.Get(), DigitFromFlag);

    const auto element = dom::CreateElementFor(node, name);
    dom::SetAttribute(element.Get(), xml::kVariantTypeAttribute, kFlagArrayTypeName);
    dom::AppendText(element.Get(), digits);
    dom::Append(node, element.Get());
}

bool HasFlagArray(const ChildElements& parent, const wchar_t* name) {
    IXMLDOMElement* element = parent.Find(name);
    return element &&
           CompareBstr(dom::GetAttribute(element, xml::kVariantTypeAttribute).Get(), kFlagArrayTypeName, true);
}

Variant ReadFlagArray(const ChildElements& parent, const wchar_t* name) {
    const Bstr text = dom::LeadingText(parent.Find(name));
    const std::wstring_view digits = text.View();
    Variant flagArray = NewFlagArray(ULONG(digits.size()));
    std::ranges::transform(digits, EntriesOf(flagArray).begin(), FlagFromDigit);
    return flagArray;
}

}  // namespace lumora
