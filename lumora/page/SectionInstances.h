#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The sections of a page.
class SectionInstances : public PersistentCollection<ITKVSectionInstances> {
public:
    SectionInstances() noexcept : PersistentCollection(L"SectionInstance", 32) {}
};

}  // namespace lumora
