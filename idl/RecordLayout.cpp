// 32-bit hosts read the type library's records straight from memory, so their layout is fixed.

#include <cstddef>

#include "idl/LumoraLib.h"

#ifndef _WIN64
// Two pointers of 4 bytes each, which is why the checks are left out of 64-bit builds.
static_assert(sizeof(_KVStringListNode) == 8);
static_assert(offsetof(_KVStringListNode, pNext) == 0);
static_assert(offsetof(_KVStringListNode, pString) == 4);

static_assert(sizeof(_KVParagraphElement) == 36 && alignof(_KVParagraphElement) == 4);
static_assert(offsetof(_KVParagraphElement, pNext) == 0);
static_assert(offsetof(_KVParagraphElement, isTabElement) == 4);
static_assert(offsetof(_KVParagraphElement, RightToLeftReading) == 5);
// `RightToLeftReading` starts at 5 and this field at 8, on the next multiple of 4.
static_assert(offsetof(_KVParagraphElement, CharacterSpacing) == 8);
static_assert(offsetof(_KVParagraphElement, pText) == 12);
static_assert(offsetof(_KVParagraphElement, arraySize) == 16);
static_assert(offsetof(_KVParagraphElement, pNeedsToJoinTheNext) == 20);
static_assert(offsetof(_KVParagraphElement, pIsWhiteSpace) == 24);
static_assert(offsetof(_KVParagraphElement, pFontColor) == 28);
// `BuildContext` reads the index of the run's font colour from this field and sets `pFontColor`
// from it.
static_assert(offsetof(_KVParagraphElement, reserved) == 32);
#endif
