#pragma once

#include <vector>

#include "brix_util/Variant.h"

namespace lumora {

/// An IEnumVARIANT over a snapshot, which is what `For Each` walks.
ComPtr<IEnumVARIANT> Enumerate(std::vector<Variant> snapshot);

}  // namespace lumora
