#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// Where a tab leads to, and how the text after it is aligned there.
class RuntimeTabStop : public Persistent<ITKVTabStop> {
public:
    using Interfaces = InterfaceList<Dual, IXmlPersistable, IDispatch>;

    LUMORA_VALUE(LONG, XOffset, 0)
    LUMORA_VALUE(KvAlignmentEnum, Alignment, kvAlignmentDefault)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(Alignment), HorizontalAlignmentMap);
        walk(LUMORA_PROPERTY(XOffset));
    }
};

}  // namespace lumora
