#include "lumora/text/ElementRecords.h"

#include "brix_util/tq_error.h"
#include "lumora/core/Instance.h"
#include "lumora/text/FlagArrays.h"
#include "lumora/text/RuntimeParagraphElements.h"
#include "lumora/text/RuntimeParagraphTabElement.h"
#include "lumora/text/RuntimeParagraphTextElement.h"

namespace lumora {
namespace {

Variant FlagArrayOf(const BYTE* bytes, ULONG count) {
    Variant flagArray;
    CheckHResult(BoolBytesToVariantArray(bytes, LONG(count), flagArray.Put()));
    return flagArray;
}

template <class Class>
ComPtr<ITKVRuntimeParagraphElement> ElementFrom(const _KVParagraphElement& record) {
    const Ref<Class> element = Make<Class>();
    InitFromElementRecord(*element, record);
    return element;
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

ComPtr<ITKVRuntimeParagraphElements> ElementsFromRecords(const _KVParagraphElement* runs) {
    const auto elements = Make<RuntimeParagraphElements>();
    for (const _KVParagraphElement* run = runs; run; run = run->pNext) {
        const auto element = run->isTabElement ? ElementFrom<RuntimeParagraphTabElement>(*run)
                                               : ElementFrom<RuntimeParagraphTextElement>(*run);
        CheckHResult(elements->Add(element.Get()));
    }
    return elements;
}

}  // namespace lumora
