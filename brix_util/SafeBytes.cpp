#include "brix_util/SafeBytes.h"

#include <algorithm>

namespace lumora {

bool IsByteVector(const SAFEARRAY& array) noexcept {
    return array.cDims == 1 && array.cbElements == 1 && (array.pvData || array.rgsabound[0].cElements == 0);
}

std::span<BYTE> BytesOf(const SAFEARRAY* array) noexcept {
    if (!array) return {};
    return {static_cast<BYTE*>(array->pvData), array->rgsabound[0].cElements};
}

OwnedSafeArray MakeByteVector(std::span<const BYTE> bytes) {
    OwnedSafeArray array(bytes.size() <= MAXLONG ? SafeArrayCreateVector(VT_UI1, 0, ULONG(bytes.size())) : nullptr);
    if (!array) throw _com_error(E_OUTOFMEMORY);
    std::ranges::copy(bytes, BytesOf(array.get()).begin());
    return array;
}

}  // namespace lumora
