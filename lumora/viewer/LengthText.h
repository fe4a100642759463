#pragma once

#include "lumora/core/Text.h"

namespace lumora {

/// Hands out a length as a style sheet wants it: the number with one decimal, then its unit, as in "12.5px".
HRESULT GetLengthText(double number, const Text& unit, BSTR* out) noexcept;

/// A length text that its first reading fixes for good, so that a raw pointer to it lasts as long as its owner.
class KeptLengthText {
public:
    HRESULT Get(double number, const Text& unit, LPCWSTR* out) noexcept;
    HRESULT Get(double number, const Text& unit, BSTR* out) noexcept;

private:
    Bstr text_;
};

}  // namespace lumora
