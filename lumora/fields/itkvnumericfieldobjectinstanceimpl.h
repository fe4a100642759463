#pragma once

#include "lumora/fields/itkvfieldobjectinstanceimpl.h"

namespace lumora {

/// How the interface table of a numeric field ends.
using NumericFieldInterfaces =
    InterfaceList<ITKVNumericFieldObjectInstance, ITKVNumericFieldObjectInstanceEx, FieldInterfaces>;

/// The level of the fields whose number, the first display string, stands between decorations. The Reserve strings
/// accompany these and are never shown.
template <class Dual>
class ITKVNumericFieldObjectInstanceImpl : public ITKVFieldObjectInstanceImpl<Dual>,
                                           public ITKVNumericFieldObjectInstanceEx {
    using Base = ITKVFieldObjectInstanceImpl<Dual>;

public:
    LUMORA_BORROWABLE_TEXT(FixedLeft)
    LUMORA_BORROWABLE_TEXT(FixedLeftReserve)
    LUMORA_BORROWABLE_TEXT(FixedRight)
    LUMORA_BORROWABLE_TEXT(FixedRightReserve)
    LUMORA_BORROWABLE_TEXT(LeftFill)
    LUMORA_BORROWABLE_TEXT(RightFill)
    LUMORA_BORROWABLE_TEXT(Prefix)
    LUMORA_BORROWABLE_TEXT(PrefixReserve)
    LUMORA_BORROWABLE_TEXT(Suffix)
    LUMORA_BORROWABLE_TEXT(SuffixReserve)

protected:
    using Base::Base;

    void Walk(PropertyWalk& walk) override {
        Base::Walk(walk);
        walk(LUMORA_PROPERTY(FixedLeft));
        walk(LUMORA_PROPERTY(FixedLeftReserve));
        walk(LUMORA_PROPERTY(FixedRight));
        walk(LUMORA_PROPERTY(FixedRightReserve));
        walk(LUMORA_PROPERTY(LeftFill));
        walk(LUMORA_PROPERTY(RightFill));
        walk(LUMORA_PROPERTY(Prefix));
        walk(LUMORA_PROPERTY(PrefixReserve));
        walk(LUMORA_PROPERTY(Suffix));
        walk(LUMORA_PROPERTY(SuffixReserve));
    }

private:
    void BuildObjectText(InlineWideBuffer& text) const final {
        const _KVStringListNode* first = this->FieldStrings_.Nodes();
        const wchar_t* number = first ? first->pString : nullptr;
        if (ViewOf(number).empty()) return;
        for (const wchar_t* piece : {FixedLeft_.Get(), LeftFill_.Get(), Prefix_.Get(), number, Suffix_.Get(),
                                     RightFill_.Get(), FixedRight_.Get()}) {
            text.Append(ViewOf(piece));
        }
    }
};

}  // namespace lumora
