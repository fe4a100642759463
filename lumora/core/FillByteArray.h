#pragma once

#include <tuple>

#include "brix_util/SafeBytes.h"
#include "brix_util/tq_error.h"
#include "idl/LumoraLib.h"

namespace lumora {

/// Gives one of the suite's byte arrays a vector of bytes to keep.
inline void FillByteArray(ITKVByteArray& target, OwnedSafeArray bytes) {
    CheckHResult(target.SetArray(bytes.get(), VARIANT_TRUE));
    std::ignore = bytes.release();
}

/// Gives one of the suite's byte arrays a copy of some bytes to keep.
inline void FillByteArray(ITKVByteArray& target, std::span<const BYTE> bytes) {
    FillByteArray(target, MakeByteVector(bytes));
}

}  // namespace lumora
