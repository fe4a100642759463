#include "lumora/text/RuntimeParagraphTextElement.h"

#include "lumora/text/FlagArrays.h"

namespace lumora {
namespace {

/// The walk cannot compare or save an array; whatever else the VARIANT holds is left to it.
template <class Interface, class... Accessors>
void WalkFlags(PropertyWalk& walk, const Property<Variant, Interface, Accessors...>& property) {
    if (walk.Comparing() && IsFlagArray(property.member)) {
        Variant theirs;
        PassOnFailure((walk.Peer<Interface>().*property.get)(theirs.Put()));
        walk.SetEqual(FlagArraysEqual(property.member, theirs));
    } else if (walk.Saving() && IsFlagArray(property.member)) {
        WriteFlagArray(walk.Element(), property.name, property.member);
    } else if (walk.Loading() && HasFlagArray(walk.Children(), property.name)) {
        property.member = ReadFlagArray(walk.Children(), property.name);
    } else {
        walk(property);
    }
}

}  // namespace

void RuntimeParagraphTextElement::Walk(PropertyWalk& walk) {
    ParagraphElementLevel::Walk(walk);
    walk(LUMORA_PROPERTY(CharacterSpacing));
    walk(LUMORA_PROPERTY(Text));
    walk(LUMORA_PROPERTY(RightToLeftReading));
    WalkFlags(walk, LUMORA_PROPERTY(NeedsToJoinTheNext));
    WalkFlags(walk, LUMORA_PROPERTY(IsWhiteSpace));
}

}  // namespace lumora
