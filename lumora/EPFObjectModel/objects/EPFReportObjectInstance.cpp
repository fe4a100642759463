/*
 * Reads the fields that report objects share and copies them into the objects built from them. The
 * constructor takes the front of the record, and derived classes call the two Read methods for the
 * parts further back. MakeObject runs Fill for each object it makes; Fill only reads the members,
 * so one record can serve several builds. BuildObjects turns a list of such records into a
 * collection.
 */
#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/EPFObjectModel/EPFTag.h"
#include "lumora/EPFObjectModel/objects/Placing.h"
#include "lumora/page/ReportObjectInstances.h"

namespace lumora {
namespace {

constexpr BYTE kSplitAtTop = 0x01;
constexpr BYTE kSplitAtBottom = 0x02;
constexpr BYTE kHasOwnBounds = 0x04;
constexpr BYTE kVisible = 0x08;
constexpr BYTE kHasBookmark = 0x10;
constexpr BYTE kHasPartsDrilldown = 0x20;

}  // namespace

// The fields are read in record order. The definition has to be known before the bounds, which may
// fall back on it.
EPFReportObjectInstance::EPFReportObjectInstance(RecordCursor& in, const EPFRecords& records) : place_(in.Place()) {
    flags_ = in.Byte();
    format_ = &records.ReadObjectFormat(in);
    adornment_ = in.Word();
    definition_ = &records.ReadDefinition(in);
    // Flags of 0x0C read bounds from the record; flags of 0x08 read nothing here and take those of
    // the definition.
    bounds_ = flags_ & kHasOwnBounds ? in.PointAndSize() : definition_->bounds;
}

void EPFReportObjectInstance::ReadToolTipAndHyperLink(RecordCursor& in) {
    toolTip_ = in.OptionalString();
    hyperLink_ = in.OptionalString();
}

void EPFReportObjectInstance::ReadReportPartBookmark(RecordCursor& in) {
    // Either flag announces an embedded record. If it is missing, empty or has another tag,
    // bookmark_ stays empty and the object is still built.
    if (!(flags_ & (kHasBookmark | kHasPartsDrilldown)) || !in.HasMore()) return;
    if (EPFTag(in.EnterEmbedded()) == EPFTag::kReportPartBookmark && in.HasMore()) bookmark_.emplace(in);
}

void EPFReportObjectInstance::Fill(ITKVReportObjectInstance& object, ITKVReportObjectInstanceEx& raw,
                                   BuildContext& context, const Placement& placement) const {
    // The stored bounds stay as they were read; the shift to the origin is worked out anew for
    // each placement.
    PutBounds(object, bounds_.RelativeTo(placement.origin));
    object.put_Visible(ToVariantBool(flags_ & kVisible));
    object.put_SplitAtTop(ToVariantBool(flags_ & kSplitAtTop));
    object.put_SplitAtBottom(ToVariantBool(flags_ & kSplitAtBottom));
    object.put_Border(context.Border(adornment_));
    // An object without a tooltip of its own shows the display name of its definition. The
    // hyperlink has no such fallback.
    raw.setToolTipText(toolTip_ ? toolTip_ : definition_->displayName);
    raw.setHyperLink(hyperLink_);
    raw.setReportObjectName(definition_->objectName);

    raw.setStyleSheetName(format_->styleSheetName);
    object.put_HorizontalAlignment(format_->horizontalAlignment);
    object.put_Rotation(format_->rotation);
    object.put_OverriddenInfo(format_->overriddenInfo);

    raw.setGroupName(placement.group.name);
    raw.setGroupNamePath(placement.group.namePath);
    raw.setDataContext(placement.group.dataContext);

    // Both flags are passed on as read, whether or not a bookmark was found.
    object.put_HasBookmark(ToVariantBool(flags_ & kHasBookmark));
    object.put_HasPartsDrilldown(ToVariantBool(flags_ & kHasPartsDrilldown));
    if (bookmark_) object.put_ReportPartBookmark(bookmark_->Build(context).Get());
}

ComPtr<ITKVReportObjectInstances> BuildObjects(const EPFObjects& objects, BuildContext& context,
                                               const Placement& placement) {
    // The pointer names a virtual method, so each entry builds the object of its own class.
    return context.Collect<ReportObjectInstances>(objects, &EPFReportObjectInstance::Create, placement);
}

}  // namespace lumora
