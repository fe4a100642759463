#include "lumora/fields/itkvfieldobjectinstanceimpl.h"

namespace lumora {

void JoinFieldStrings(const _KVStringListNode* strings, KvFieldValueTypeEnum type, InlineWideBuffer& text) {
    if (!strings) return;
    text.Append(ViewOf(strings->pString));
    if (type != kvFieldValueTypeString && type != kvFieldValueTypePersistentMemo) return;
    for (const _KVStringListNode* line = strings->pNext; line; line = line->pNext) {
        text.Append(L"\r\n");
        text.Append(ViewOf(line->pString));
    }
}

}  // namespace lumora
