/*
 * Turns one stored field value into a FieldValue, with the type code choosing both the cursor read
 * and the VARIANT tag. Numbers, booleans and dates go through Number; strings and memos set the
 * text pointer instead and leave the VARIANT empty.
 */
#include "lumora/EPFObjectModel/fields/FieldValue.h"

namespace lumora {
namespace {

// Only the member pointer decides T, so a narrower read converts to the member's type. The tag
// must name that same member, since readers of a VARIANT choose the member by vt.
template <class T>
FieldValue Number(VARTYPE type, T VARIANT::*member, std::type_identity_t<T> number) noexcept {
    FieldValue value;
    value.number.vt = type;
    value.number.*member = number;
    return value;
}

}  // namespace

FieldValue ReadFieldValue(RecordCursor& in, KvFieldValueTypeEnum type) {
    switch (type) {
        // Widened to VT_I4 because bVal is unsigned: -1 stays -1.
        case kvFieldValueTypeInt8s: return Number(VT_I4, &VARIANT::lVal, in.Int8());
        case kvFieldValueTypeInt8u: return Number(VT_UI1, &VARIANT::bVal, in.UInt8());
        case kvFieldValueTypeInt16s: return Number(VT_I2, &VARIANT::iVal, in.Int16());
        case kvFieldValueTypeInt16u: return Number(VT_UI2, &VARIANT::uiVal, in.UInt16());
        case kvFieldValueTypeInt32s: return Number(VT_I4, &VARIANT::lVal, in.Int32());
        case kvFieldValueTypeInt32u: return Number(VT_I4, &VARIANT::lVal, in.UInt32());
        case kvFieldValueTypeNumber:
        case kvFieldValueTypeCurrency: return Number(VT_R8, &VARIANT::dblVal, in.Double());
        case kvFieldValueTypeBoolean: return Number(VT_I4, &VARIANT::lVal, in.Byte());
        case kvFieldValueTypeDate: return Number(VT_DATE, &VARIANT::date, in.Date());
        case kvFieldValueTypeTime: return Number(VT_DATE, &VARIANT::date, in.Time());
        case kvFieldValueTypeDateTime: return Number(VT_DATE, &VARIANT::date, in.DateTime());
        case kvFieldValueTypeString:
        case kvFieldValueTypeTransientMemo:
        case kvFieldValueTypePersistentMemo: return {.isText = true, .text = in.String()};
        // Refuse must not return, as no value follows it.
        default: in.Refuse(L"has a value of a type that cannot be read");
    }
}

}  // namespace lumora
