#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The lines of a page.
class LineObjectInstances : public PersistentCollection<ITKVLineObjectInstances> {
public:
    LineObjectInstances() noexcept : PersistentCollection(L"LineObjectInstance") {}
};

}  // namespace lumora
