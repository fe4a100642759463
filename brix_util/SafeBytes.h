#pragma once

// SAFEARRAYs of bytes.

#include <comdef.h>

#include <memory>
#include <span>

namespace lumora {

struct SafeArrayDeleter {
    void operator()(SAFEARRAY* array) const noexcept { SafeArrayDestroy(array); }
};
using OwnedSafeArray = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

/// Whether an array has one dimension, elements of one byte, and the memory for them.
bool IsByteVector(const SAFEARRAY& array) noexcept;

/// The elements of a byte vector; none for null.
std::span<BYTE> BytesOf(const SAFEARRAY* array) noexcept;

/// A new vector of VT_UI1, counted from 0, of zeros. No more than MAXLONG fit. Raises E_OUTOFMEMORY.
OwnedSafeArray MakeByteVector(ULONGLONG count);

/// The same with a copy of some bytes.
OwnedSafeArray MakeByteVector(std::span<const BYTE> bytes);

}  // namespace lumora
