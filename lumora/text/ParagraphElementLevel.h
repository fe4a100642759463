#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// What a run of text and a tab have in common.
template <class Dual>
class ParagraphElementLevel : public Persistent<Dual> {
public:
    using Interfaces = InterfaceList<Dual, ITKVRuntimeParagraphElement, PersistentInterfaces>;

    LUMORA_OBJECT(ITKVRuntimeFontColor, FontColor)
    LUMORA_VALUE(KvRuntimeParagraphElementKindEnum, Kind, )

protected:
    explicit ParagraphElementLevel(KvRuntimeParagraphElementKindEnum kind) noexcept : Kind_(kind) {}

    void Walk(PropertyWalk& walk) override {
        walk(LUMORA_PROPERTY(Kind), RuntimeParagraphElementKindMap);
        walk(LUMORA_PROPERTY(FontColor));
    }
};

}  // namespace lumora
