/*
 * Reads the runs of a line, either a tab or a text, into nodes in the arena. Both kinds begin with
 * the same word, which ReadElement takes. The caller links the returned node into a list, so it
 * must not outlive the arena.
 */
#include "lumora/EPFObjectModel/text/EPFParagraphElement.h"

#include <climits>

namespace lumora {
namespace {

_KVParagraphElement& ReadElement(RecordCursor& in) {
    auto& element = in.Arena().New<_KVParagraphElement>();
    element.reserved = in.Word();
    return element;
}

/// Unpacks one flag for each character. The lowest bit comes first, and a clear bit means true.
BYTE* ReadCharacterFlags(RecordCursor& in, size_t count) {
    // Ten characters take two bytes, read at i = 0 and i = 8. A first byte of 0x05 gives false,
    // true, false, then true for the other five.
    const std::span flags = in.Arena().NewArray<BYTE>(count);
    BYTE bits = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % CHAR_BIT == 0) bits = in.Byte();
        flags[i] = !(bits >> i % CHAR_BIT & 1);
    }
    return flags.data();
}

}  // namespace

_KVParagraphElement& ReadTabElement(RecordCursor& in) {
    _KVParagraphElement& element = ReadElement(in);
    element.isTabElement = true;
    return element;
}

_KVParagraphElement& ReadTextElement(RecordCursor& in) {
    _KVParagraphElement& element = ReadElement(in);
    element.pText = const_cast<wchar_t*>(in.String());
    // The character spacing may be there without the flags, but not the flags without it.
    if (in.HasMore()) element.CharacterSpacing = in.DWord();
    if (in.HasMore()) {
        element.RightToLeftReading = in.Byte() & 0x01;
        element.arraySize = in.Word();
        // Both arrays have arraySize entries, and each starts on a fresh byte, so the unused bits
        // of the first array's last byte are skipped.
        element.pNeedsToJoinTheNext = ReadCharacterFlags(in, element.arraySize);
        element.pIsWhiteSpace = ReadCharacterFlags(in, element.arraySize);
    }
    return element;
}

}  // namespace lumora
