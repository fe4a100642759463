#pragma once

#include <comdef.h>

#include <initializer_list>
#include <span>

#include "brix_util/tq_error.h"

namespace lumora {

/// The one-dimensional array that an argument holds directly, by reference or inside a by-reference VARIANT, as
/// scripts pass it. Null for anything else, and for elements of another type or size.
SAFEARRAY* VectorIn(const VARIANT& value, std::initializer_list<VARTYPE> elementTypes, size_t elementSize) noexcept;

/// The elements of a one-dimensional array, which cannot be resized or freed while this lives.
template <class Element>
class LockedArray {
public:
    explicit LockedArray(SAFEARRAY& array) : array_(array) { CheckHResult(SafeArrayLock(&array_)); }
    LockedArray(const LockedArray&) = delete;
    LockedArray& operator=(const LockedArray&) = delete;
    ~LockedArray() { SafeArrayUnlock(&array_); }

    std::span<const Element> Elements() const noexcept {
        return {static_cast<const Element*>(array_.pvData), array_.rgsabound[0].cElements};
    }

private:
    SAFEARRAY& array_;
};

}  // namespace lumora
