#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

// A run of a line is read straight into the form in which hosts get it, in the arena. Its `reserved` is the index of
// its font colour.

_KVParagraphElement& ReadTabElement(RecordCursor& in);
_KVParagraphElement& ReadTextElement(RecordCursor& in);

}  // namespace lumora
