/*
 * Reads a field's record in two steps and later fills the page's field object from it. The
 * definition governs how the raw value is read, and the flag byte says whether numeric texts and a
 * value are present at all.
 */
#include "lumora/EPFObjectModel/fields/EPFFieldObjectInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/fields/FieldObjectInstance.h"
#include "lumora/fields/NumericFieldObjectInstance.h"

namespace lumora {
namespace {

constexpr BYTE kLeftAlignFixedLeft = 0x01;
constexpr BYTE kRightAlignFixedRight = 0x02;
constexpr BYTE kNumeric = 0x04;
constexpr BYTE kHasValue = 0x08;
constexpr BYTE kAllowClipping = 0x10;

}  // namespace

EPFFieldObjectInstance::EPFFieldObjectInstance(RecordCursor& in, const EPFRecords& records, UpToCell)
    : EPFReportObjectInstance(in, records), field_(definition_->As<EPFFieldObject>()) {
    // As() gives null for a definition of another kind; refusing here lets the later code use
    // field_ unchecked.
    if (!field_) in.Refuse(L"names a definition that is no field's");
    fieldFormat_ = &in.Resolve(records.fieldFormats, in.Word(), L"names an unknown field format");
    // Kept as a bare index and looked up only when the field is built, unlike the field format,
    // which is resolved at once.
    fontColor_ = in.Word();
    const WORD stringCount = in.UInt16();
    fieldFlags_ = in.Byte();
    // The numeric texts stand between the flags and the strings, so they must be read before the
    // loop.
    if (fieldFlags_ & kNumeric) numericTexts_.emplace(in);
    for (WORD i = 0; i < stringCount; ++i) {
        // A null string is left out, so the list can be shorter than stringCount.
        if (const wchar_t* text = in.String()) strings_.Add(text, in.Arena());
    }
}

void EPFFieldObjectInstance::ReadRest(RecordCursor& in) {
    ReadToolTipAndHyperLink(in);
    // Without the flag no value is read and value_ stays as it was constructed.
    if (fieldFlags_ & kHasValue) value_ = ReadFieldValue(in, field_->valueType);
    ReadReportPartBookmark(in);
}

ComPtr<ITKVReportObjectInstance> EPFFieldObjectInstance::Create(BuildContext& context,
                                                                const Placement& placement) const {
    if (IsNumeric()) return MakeField<NumericFieldObjectInstance>(context, placement);
    return MakeField<FieldObjectInstance>(context, placement);
}

// Both parameters are the same object, seen through two interfaces.
void EPFFieldObjectInstance::FillField(ITKVFieldObjectInstance& field, ITKVFieldObjectInstanceEx& raw,
                                       BuildContext& context) const {
    field.put_IsPrintTimeField(ToVariantBool(field_->isPrintTime));
    field.put_FontColor(context.FontColor(fontColor_));
    field.put_FieldFormat(fieldFormat_->Build(context).Get());
    field.put_LeftAlignFixedLeft(ToVariantBool(fieldFlags_ & kLeftAlignFixedLeft));
    field.put_RightAlignFixedRight(ToVariantBool(fieldFlags_ & kRightAlignFixedRight));
    field.put_AllowClipping(ToVariantBool(fieldFlags_ & kAllowClipping));
    field.put_FieldHasRawValue(ToVariantBool(fieldFlags_ & kHasValue));
    raw.setFieldStrings(strings_.First());
    CheckHResult(field.put_RawData(value_.number));
}

}  // namespace lumora
