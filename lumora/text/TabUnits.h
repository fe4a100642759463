#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The pieces into which tabs cut a line.
class TabUnits : public PersistentCollection<ITKVTabUnits> {
public:
    TabUnits() noexcept : PersistentCollection(L"TabUnit", 32) {}
};

}  // namespace lumora
