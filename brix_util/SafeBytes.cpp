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

OwnedSafeArray MakeByteVector(ULONGLONG count) {
    OwnedSafeArray array(count <= MAXLONG ? SafeArrayCreateVector(VT_UI1, 0, ULONG(count)) : nullptr);
    if (!array) throw _com_error(E_OUTOFMEMORY);
    return array;
}

OwnedSafeArray MakeByteVector(std::span<const BYTE> bytes) {
    OwnedSafeArray array = MakeByteVector(bytes.size());
    std::ranges::copy(bytes, BytesOf(array.get()).begin());
    return array;
}

}  // namespace lumora
