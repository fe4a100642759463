#pragma once

#include <tuple>

#include "brix_util/SafeBytes.h"
#include "brix_util/tq_error.h"
#include "idl/LumoraLib.h"

namespace lumora {

/// Gives one of the suite's byte arrays a copy of some bytes to keep.
inline void FillByteArray(ITKVByteArray& target, std::span<const BYTE> bytes) {
    OwnedSafeArray array = MakeByteVector(bytes);
    CheckHResult(target.SetArray(array.get(), VARIANT_TRUE));
    std::ignore = array.release();
}

}  // namespace lumora
