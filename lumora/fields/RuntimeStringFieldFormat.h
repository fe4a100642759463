#pragma once

#include "lumora/core/Persistent.h"
#include "lumora/text/RuntimeIndentAndSpacingFormat.h"

namespace lumora {

/// How a field lays out its text. The suite's field format holds it.
class RuntimeStringFieldFormat : public Persistent<ITKVStringFieldFormat> {
public:
    using Interfaces = InterfaceList<Dual, IDispatch, ISupportErrorInfo, IXmlPersistable>;

    LUMORA_LAZY_OBJECT(RuntimeIndentAndSpacingFormat, IndentAndSpacingFormat)
    LUMORA_VALUE(LONG, CharacterSpacing, 0)
    LUMORA_VALUE(LONG, MaxNumberOfLines, 0)
    LUMORA_VALUE(KvTextFormatEnum, TextFormat, kvTextFormatStandardText)
    LUMORA_VALUE(KvReadingOrderEnum, ReadingOrder, kvReadingOrderLeftToRight)
    LUMORA_FLAG(EnableWordWrap, true)

private:
    void Walk(PropertyWalk& walk) final {
        walk(LUMORA_PROPERTY(MaxNumberOfLines));
        walk(LUMORA_PROPERTY(CharacterSpacing));
        walk(LUMORA_PROPERTY(TextFormat), TextFormatMap);
        walk(LUMORA_PROPERTY(IndentAndSpacingFormat));
        walk(LUMORA_PROPERTY(ReadingOrder), ReadingOrderMap);
        walk(LUMORA_PROPERTY(EnableWordWrap));
    }
};

}  // namespace lumora
