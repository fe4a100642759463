/*
 * Represents formatted text from the moment its record is read until its runtime object is made.
 * The public constructor reads the whole record, while derived classes can use the protected one,
 * read fields of their own and then call ReadRest. Create picks the runtime type, and MakeText
 * fills it.
 */
#pragma once

#include "lumora/EPFObjectModel/definitions/EPFFieldObject.h"
#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"
#include "lumora/EPFObjectModel/text/EPFParagraph.h"

namespace lumora {

/// Formatted text: a text object or, when its definition is a field's, a string field.
class EPFTextObjectInstance : public EPFReportObjectInstance {
public:
    EPFTextObjectInstance(RecordCursor& in, const EPFRecords& records)
        : EPFTextObjectInstance(in, records, UpToCell{}) {
        ReadRest(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const override;

    /// Without any, those of a text definition serve.
    EPFParagraphs paragraphs;

protected:
    // Leaves the cursor behind the line numbers. Whoever calls it has to call ReadRest too, or the
    // tooltip, hyperlink and bookmark stay unread.
    EPFTextObjectInstance(RecordCursor& in, const EPFRecords& records, UpToCell);
    void ReadRest(RecordCursor& in);

    bool IsStringField() const noexcept { return definition_->As<EPFFieldObject>(); }

    template <class T>
    Ref<T> MakeText(BuildContext& context, const Placement& placement) const {
        Ref<T> text = MakeObject<T>(context, placement);
        FillText(*text, context);
        if constexpr (std::is_base_of_v<ITKVStringFieldObjectInstance, T>) {
            // The pointer is not checked, so a string field type may be passed for T only when
            // IsStringField() is true, as Create does.
            definition_->As<EPFFieldObject>()->Identify(*text);
        }
        return text;
    }

private:
    void FillText(ITKVTextObjectInstance& text, BuildContext& context) const;

    WORD startLine_;
    WORD endLine_;
    // Stays 0 when the record ends before it.
    LONG verticalStartOffset_ = 0;
};

}  // namespace lumora
