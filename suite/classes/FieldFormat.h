#pragma once

#include "suite/classes/StandIn.h"

namespace lumora {

/// How a field shows its value. Of all its formats, Lumora supplies only the one for strings.
class FieldFormat : public StandIn<ITKVFieldFormat> {
public:
    LUMORA_OBJECT(ITKVStringFieldFormat, StringFormat)

private:
    void Walk(PropertyWalk& walk) final { walk(LUMORA_PROPERTY(StringFormat)); }
};

}  // namespace lumora
