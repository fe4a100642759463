#pragma once

#include "lumora/fields/itkvnumericfieldobjectinstanceimpl.h"

namespace lumora {

/// A numeric field in a section.
class NumericFieldObjectInstance : public ITKVNumericFieldObjectInstanceImpl<ITKVNumericFieldObjectInstance> {
public:
    using Interfaces = NumericFieldInterfaces;

    NumericFieldObjectInstance() noexcept
        : ITKVNumericFieldObjectInstanceImpl(kvObjectInstanceKindNumericFieldObject) {}
};

}  // namespace lumora
