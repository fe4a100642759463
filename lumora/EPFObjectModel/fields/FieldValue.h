#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The current value of a field: a text in the arena, or else a number, a date or nothing.
struct FieldValue {
    bool isText = false;
    const wchar_t* text = nullptr;
    VARIANT number{};
};

/// Refuses the record for a type that has no value in the data.
FieldValue ReadFieldValue(RecordCursor& in, KvFieldValueTypeEnum type);

}  // namespace lumora
