/*
 * Reads and applies what both forms of a subreport have in common. The font colour follows the
 * base class's fields in the record; the derived constructors then read the rest, each in its own
 * order. Their Create methods call MakeSubreport first and add their own properties to its result.
 */
#pragma once

#include "lumora/EPFObjectModel/definitions/EPFSubreportObject.h"
#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"

namespace lumora {

/// What the two forms of a subreport share.
class EPFSubreportObjectInstanceBase : public EPFReportObjectInstance {
protected:
    EPFSubreportObjectInstanceBase(RecordCursor& in, const EPFRecords& records)
        : EPFReportObjectInstance(in, records), fontColor_(in.Word()) {}

    template <class T>
    Ref<T> MakeSubreport(BuildContext& context, const Placement& placement) const {
        Ref<T> subreport = MakeObject<T>(context, placement);
        subreport->put_FontColor(context.FontColor(fontColor_));
        subreport->setTabText(tabText_);
        // The name comes from the design. With a definition of another kind it is not set.
        if (const auto* definition = definition_->As<EPFSubreportObject>()) {
            subreport->setSubreportName(definition->subreportName);
        }
        return subreport;
    }

    // Set by the derived constructors, because it lies at a different point in each form's record.
    const wchar_t* tabText_ = nullptr;

private:
    WORD fontColor_;
};

}  // namespace lumora
