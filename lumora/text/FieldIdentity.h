#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/Properties.h"

namespace lumora {

constexpr bool IsDrillDownField(KvRuntimeFieldKindEnum kind) noexcept {
    return kind == kvRuntimeFieldKindDatabaseField || kind == kvRuntimeFieldKindFormulaField ||
           kind == kvRuntimeFieldKindSummaryField || kind == kvRuntimeFieldKindGroupNameField;
}

/// Adds to a level of report objects which field they show. `Companion` is the raw interface that has the field's
/// name. String fields and field objects order these properties differently, so each lists them in its own `Walk`.
template <class Level, class Companion>
class FieldIdentity : public Level, public Companion {
public:
    LUMORA_BORROWABLE_TEXT(FieldName)
    LUMORA_VALUE(KvRuntimeFieldKindEnum, FieldType, kvRuntimeFieldKindDatabaseField)
    LUMORA_VALUE(KvFieldValueTypeEnum, FieldValueType, kvFieldValueTypeUnknown)
    LUMORA_FLAG(IsConstantField, false)

    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* out) final { return GetFlag(IsDrillDownField(FieldType_), out); }

protected:
    using Level::Level;
};

}  // namespace lumora
