#pragma once

#include "brix_util/Variant.h"
#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a field, whose instances are field objects or, with formatted text, string fields.
struct EPFFieldObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kField;

    explicit EPFFieldObject(RecordCursor& in) : EPFReportObject(in, kKind) {
        fieldName = in.String();
        valueType = in.Enum<KvFieldValueTypeEnum>();
        const BYTE flags = in.Byte();
        fieldType = KvRuntimeFieldKindEnum(flags & 0x0F);
        isConstant = flags & 0x10;
        isPrintTime = flags & 0x20;
        ReadNames(in);
    }

    /// Tells a field object or a string field which field it shows.
    template <class Field>
    void Identify(Field& field) const noexcept {
        field.setFieldName(fieldName);
        field.put_FieldType(fieldType);
        field.put_FieldValueType(valueType);
        field.put_IsConstantField(ToVariantBool(isConstant));
    }

    const wchar_t* fieldName;
    KvFieldValueTypeEnum valueType;
    KvRuntimeFieldKindEnum fieldType;
    bool isConstant;
    bool isPrintTime;
};

}  // namespace lumora
