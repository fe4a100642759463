#pragma once

#include "brix_util/LockedArray.h"

namespace lumora {

/// The numeric path that a caller passes as a VARIANT. Raises E_FAIL for what is none.
inline LockedArray<ULONG> LockPathArgument(const VARIANT& path) {
    SAFEARRAY* array = VectorIn(path, {VT_I4, VT_UI4, VT_INT, VT_UINT}, sizeof(ULONG));
    if (!array) RaiseError(E_FAIL, L"A group path must be a one-dimensional array of 32-bit integers");
    return LockedArray<ULONG>(*array);
}

}  // namespace lumora
