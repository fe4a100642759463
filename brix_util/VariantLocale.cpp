/*
 * Keeps one process-wide pair of string resource ids and loads the word for true or false from
 * them.
 */
#include "brix_util/VariantLocale.h"

#include "brix_util/ResourceDllManager.h"

namespace lumora {
namespace {

UINT BooleanTrueTextId = 0;
UINT BooleanFalseTextId = 0;

}  // namespace

void SetBooleanTextIds(UINT trueId, UINT falseId) noexcept {
    BooleanTrueTextId = trueId;
    BooleanFalseTextId = falseId;
}

Bstr LocalizedBooleanText(LCID locale, bool value) noexcept try {
    return LoadLocalizedString(locale, value ? BooleanTrueTextId : BooleanFalseTextId);
} catch (...) {
    // A failed load becomes null, since callers are noexcept.
    return {};
}

}  // namespace lumora
