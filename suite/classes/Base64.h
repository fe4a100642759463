#pragma once

#include <span>
#include <vector>

#include "brix_util/Bstr.h"

namespace lumora {

/// Padded, and on one line.
Bstr EncodeBase64(std::span<const BYTE> bytes);

/// Passes over white space. Raises E_INVALIDARG for a text that is anything else than whole, padded groups.
std::vector<BYTE> DecodeBase64(std::wstring_view text);

}  // namespace lumora
