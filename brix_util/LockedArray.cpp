#include "brix_util/LockedArray.h"

#include <algorithm>

namespace lumora {

SAFEARRAY* VectorIn(const VARIANT& value, std::initializer_list<VARTYPE> elementTypes, size_t elementSize) noexcept {
    const VARIANT* holder = value.vt == (VT_BYREF | VT_VARIANT) ? value.pvarVal : &value;
    if (!holder) return nullptr;

    const auto isArrayOf = [&](VARTYPE type) { return (holder->vt & ~VT_BYREF) == (VT_ARRAY | type); };
    if (std::ranges::none_of(elementTypes, isArrayOf)) return nullptr;

    SAFEARRAY* const* reference = holder->vt & VT_BYREF ? holder->pparray : &holder->parray;
    SAFEARRAY* array = reference ? *reference : nullptr;
    if (!array || array->cDims != 1 || array->cbElements != elementSize) return nullptr;
    return array->pvData || array->rgsabound[0].cElements == 0 ? array : nullptr;
}

}  // namespace lumora
