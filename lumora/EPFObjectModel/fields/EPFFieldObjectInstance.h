/*
 * Holds a field as read and turns it into a page object on demand. The numeric texts, present or
 * absent, decide which class Create makes, and MakeField fills either class by the same steps.
 */
#pragma once

#include "lumora/EPFObjectModel/definitions/EPFFieldObject.h"
#include "lumora/EPFObjectModel/fields/FieldValue.h"
#include "lumora/EPFObjectModel/fields/NumericTexts.h"
#include "lumora/EPFObjectModel/formats/EPFFieldFormat.h"
#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"
#include "lumora/EPFObjectModel/stream/ArenaList.h"

namespace lumora {

/// A field, with its value as the engine computed it and as it formatted it for display.
class EPFFieldObjectInstance : public EPFReportObjectInstance {
public:
    EPFFieldObjectInstance(RecordCursor& in, const EPFRecords& records)
        : EPFFieldObjectInstance(in, records, UpToCell{}) {
        ReadRest(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const override;

protected:
    // Stops after the strings. A constructor that delegates to it must call ReadRest next, or the
    // tool tip, value and bookmark stay unread.
    EPFFieldObjectInstance(RecordCursor& in, const EPFRecords& records, UpToCell);
    void ReadRest(RecordCursor& in);

    bool IsNumeric() const noexcept { return numericTexts_.has_value(); }

    template <class Field>
    Ref<Field> MakeField(BuildContext& context, const Placement& placement) const {
        Ref<Field> field = MakeObject<Field>(context, placement);
        field_->Identify(*field);
        FillField(*field, *field, context);
        // A text value is handed over here, since FillField passes on only the number.
        if (value_.isText) field->BorrowRawText(value_.text);
        // Dereferences numericTexts_, so a numeric Field may be asked for only when IsNumeric()
        // holds, as Create ensures.
        if constexpr (std::is_base_of_v<ITKVNumericFieldObjectInstanceEx, Field>) numericTexts_->Fill(*field);
        return field;
    }

private:
    void FillField(ITKVFieldObjectInstance& field, ITKVFieldObjectInstanceEx& raw, BuildContext& context) const;

    const EPFFieldObject* field_;
    // Points into the tables of EPFRecords, which must therefore outlive this object.
    const EPFFieldFormat* fieldFormat_;
    WORD fontColor_;
    BYTE fieldFlags_;
    std::optional<NumericTexts> numericTexts_;
    ArenaStringList strings_;
    FieldValue value_;
};

}  // namespace lumora
