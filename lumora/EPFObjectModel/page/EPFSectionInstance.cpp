/*
 * Reads one section of a page and builds it with its report objects. The constructor resolves the
 * section's group and name against the latest report and its options against the shared records.
 * Build then passes the texts of the group on to the objects through a Placement. Fields towards
 * the end of the record may be missing and then keep their defaults.
 */
#include "lumora/EPFObjectModel/page/EPFSectionInstance.h"

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/page/SectionInstance.h"

namespace lumora {
namespace {

/// In the byte that holds the kind.
constexpr BYTE kUnderlay = 0x80;

// In the last group of fields.
constexpr BYTE kNamesUnusedGroup = 0x01;
constexpr BYTE kNamesGroup = 0x02;

// The whole value has to match, so a byte with no kind bit or with two, such as 0x03, is invalid.
KvAreaKindEnum AreaKindOf(BYTE kindBits) noexcept {
    switch (kindBits) {
        case 0x01: return kvAreaKindGroupHeader;
        case 0x02: return kvAreaKindGroupFooter;
        case 0x04: return kvAreaKindReportHeader;
        case 0x08: return kvAreaKindReportFooter;
        case 0x10: return kvAreaKindPageHeader;
        case 0x20: return kvAreaKindPageFooter;
        case 0x40: return kvAreaKindDetail;
        default: return kvAreaKindInvalid;
    }
}

// Unlike an object, a section may come before any report. Its indexes then name nothing.

std::optional<EPFTotallerNodeID> ReadGroup(RecordCursor& in, const EPFReport* report) {
    // Read even without a report, because the cursor has to move past it. With a report, an
    // unknown index refuses the record.
    const WORD index = in.Word();
    if (!report) return std::nullopt;
    return in.Resolve(report->groups, index, L"names an unknown group");
}

const wchar_t* ReadName(RecordCursor& in, const EPFReport* report) {
    const WORD index = in.Word();
    // Unlike an unknown group, an unknown name is no reason to refuse the record; the section just
    // has none.
    return report && index < report->sectionObjects.size() ? report->sectionObjects[index].name : nullptr;
}

}  // namespace

EPFSectionInstance::EPFSectionInstance(RecordCursor& in, const EPFRecords& records) {
    const EPFReport* report = records.reports.empty() ? nullptr : &records.reports.back();
    bounds_ = in.PointAndSize();
    backgroundColor_ = in.UInt32();
    const BYTE kind = in.Byte();
    // A kind of 0x81 becomes 0x01, a group header, with the underlay flag set.
    kind_ = AreaKindOf(kind & ~kUnderlay);
    underlay_ = kind & kUnderlay;
    // Only these two kinds have a group index at this point. Reading one for another kind would
    // shift all fields behind it.
    if (kind_ == kvAreaKindGroupHeader || kind_ == kvAreaKindGroupFooter) group_ = ReadGroup(in, report);
    if (in.HasMore()) name_ = ReadName(in, report);
    if (in.HasMore()) options_ = &in.Resolve(records.sectionOptions, in.Word(), L"names unknown section options");
    // Not kept, but it stands before the flags.
    if (in.HasMore()) in.Word();
    if (in.HasMore()) {
        const BYTE flags = in.Byte();
        // Read for its length: the index that counts may follow. An unknown one still refuses the
        // record.
        if (flags & kNamesUnusedGroup) ReadGroup(in, report);
        // Replaces the group read above and can give one to other kinds too, such as a detail
        // section. Flags of 0x03 mean two indexes, of which the second is kept.
        if (flags & kNamesGroup) group_ = ReadGroup(in, report);
    }
}

ComPtr<ITKVSectionInstance> EPFSectionInstance::Build(BuildContext& context) const {
    auto section = context.MakeBorrower<SectionInstance>();
    section->put_OffsetInPageX(bounds_.position.x);
    section->put_OffsetInPageY(bounds_.position.y);
    section->put_Width(bounds_.size.width);
    section->put_Height(bounds_.size.height);
    section->put_BackgroundColor(backgroundColor_);
    section->put_Kind(kind_);
    section->put_EnableUnderlaySection(ToVariantBool(underlay_));
    section->setSectionName(name_);
    if (options_) {
        section->setStyleSheetName(options_->styleSheetName);
        section->put_OverriddenInfo(options_->overriddenInfo);
    }

    // Only the group is ever filled in; the origin keeps its default. Without a group the objects
    // get empty group texts.
    Placement placement;
    if (group_) {
        section->put_GroupTreeNodeID(group_->Build(context).Get());
        placement.group = group_->Texts();
    }
    section->put_ReportObjectInstances(BuildObjects(objects, context, placement).Get());
    return section;
}

}  // namespace lumora
