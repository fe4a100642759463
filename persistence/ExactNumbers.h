#pragma once

// Numbers to and from text without loss where the platform's conversions round. The readers take only a plain
// decimal text: an optional sign, digits with at most one point among them and, for a double, an exponent.

#include <optional>
#include <string_view>

#include "brix_util/Bstr.h"

namespace lumora {

/// The double nearest to the text, ties to even, whatever precision the calling thread has set the x87 unit to; none
/// for another text or one beyond the range of a double.
std::optional<double> ReadExactDouble(std::wstring_view text);

/// The shortest text that reads back as the finite number, laid out as the platform lays out numbers: plain from
/// 0.0001 to below 1E+15, and otherwise as "1.7976931348623157E+308".
Bstr ShortestDoubleText(double number);

/// A text with at most four digits after the point that lies in the range of a currency; none otherwise.
std::optional<CY> ReadExactCurrency(std::wstring_view text);

/// Shows as many digits after the point as the scale, and the sign when it is set. Raises E_INVALIDARG for a scale
/// above 28, which no decimal has.
Bstr ScaledDecimalText(const DECIMAL& value);

/// The text without an exponent whose digits fit a decimal, with a digit of scale for each after the point.
std::optional<DECIMAL> ReadExactDecimal(std::wstring_view text);

}  // namespace lumora
