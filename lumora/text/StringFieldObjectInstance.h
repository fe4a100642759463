#pragma once

#include "lumora/text/StringFieldLevel.h"

namespace lumora {

/// A field's value as formatted text.
class StringFieldObjectInstance : public StringFieldLevel<ITKVStringFieldObjectInstance> {
public:
    using Interfaces = StringFieldInterfaces;

    StringFieldObjectInstance() noexcept : StringFieldLevel(kvObjectInstanceKindStringFieldObject) {}
};

}  // namespace lumora
