#pragma once

#include <cstring>

#include "tests/support/Checks.h"

namespace lumora::test {

/// A VARIANT that owns nothing. The bytes that its value does not use are not zero.
template <class Value>
VARIANT Typed(int type, Value value) {
    VARIANT variant{};
    variant.llVal = 0x0101010101010101 * (type & 0x3F);
    std::memcpy(&variant.llVal, &value, sizeof value);
    variant.vt = VARTYPE(type);
    return variant;
}

inline VARIANT Decimal(ULONG digits, BYTE scale) {
    VARIANT variant{};
    variant.decVal.Lo32 = digits;
    variant.decVal.scale = scale;
    variant.vt = VT_DECIMAL;
    return variant;
}

}  // namespace lumora::test
