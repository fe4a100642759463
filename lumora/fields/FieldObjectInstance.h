#pragma once

#include "lumora/fields/itkvfieldobjectinstanceimpl.h"

namespace lumora {

/// A field in a section.
class FieldObjectInstance : public ITKVFieldObjectInstanceImpl<ITKVFieldObjectInstance> {
public:
    using Interfaces = FieldInterfaces;

    FieldObjectInstance() noexcept : ITKVFieldObjectInstanceImpl(kvObjectInstanceKindFieldObject) {}
};

}  // namespace lumora
