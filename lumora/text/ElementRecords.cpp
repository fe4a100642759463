#include "lumora/text/ElementRecords.h"

#include "brix_util/tq_error.h"
#include "lumora/text/FlagArrays.h"

namespace lumora {
namespace {

Variant FlagArrayOf(const BYTE* bytes, ULONG count) {
    Variant flagArray;
    CheckHResult(BoolBytesToVariantArray(bytes, LONG(count), flagArray.Put()));
    return flagArray;
}

}  // namespace

void InitFromElementRecord(ITKVRuntimeParagraphTextElement& element, const _KVParagraphElement& record) {
    CheckHResult(element.put_FontColor(record.pFontColor));
    CheckHResult(element.put_Kind(kvRuntimeParagraphElementKindText));
    CheckHResult(element.put_Text(Bstr(record.pText).Get()));
    CheckHResult(element.put_RightToLeftReading(ToVariantBool(record.RightToLeftReading == 1)));
    CheckHResult(element.put_CharacterSpacing(LONG(record.CharacterSpacing)));
    CheckHResult(element.put_NeedsToJoinTheNext(FlagArrayOf(record.pNeedsToJoinTheNext, record.arraySize)));
    CheckHResult(element.put_IsWhiteSpace(FlagArrayOf(record.pIsWhiteSpace, record.arraySize)));
}

void InitFromElementRecord(ITKVRuntimeParagraphTabElement& element, const _KVParagraphElement& record) {
    CheckHResult(element.put_FontColor(record.pFontColor));
    CheckHResult(element.put_Kind(kvRuntimeParagraphElementKindTab));
}

}  // namespace lumora
