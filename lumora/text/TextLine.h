#pragma once

#include "lumora/text/RunHolder.h"
#include "lumora/text/TabUnits.h"

namespace lumora {

/// One line of a paragraph. It has either runs of its own or, when it holds tabs, tab units that have them.
class TextLine : public RunHolder<ITKVTextLine, ITKVTextLineEx> {
public:
    LUMORA_VALUE(LONG, BaseLine, 0)
    LUMORA_LAZY_OBJECT(TabUnits, TabUnits)

    STDMETHODIMP setParagraphElements(_KVParagraphElement* runs) final { return PutValue(runs_, runs); }

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(TabUnits));
        walk(LUMORA_PROPERTY(BaseLine));
    }
};

}  // namespace lumora
