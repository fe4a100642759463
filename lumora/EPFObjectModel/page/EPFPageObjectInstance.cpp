/*
 * Reads the size, margins, numbers and flags of a page and builds the page object with its
 * sections, lines and boxes. The constructor leaves the public vectors empty; whatever is to show
 * on the page has to be in them before Build runs.
 */
#include "lumora/EPFObjectModel/page/EPFPageObjectInstance.h"

#include "lumora/page/PageObjectInstance.h"

namespace lumora {
namespace {

constexpr BYTE kLastPage = 0x01;
constexpr BYTE kLastPageKnown = 0x02;
/// Either bit says so.
constexpr BYTE kComplete = 0x04 | 0x08;

}  // namespace

EPFPageObjectInstance::EPFPageObjectInstance(RecordCursor& in) {
    size_ = in.Size();
    margins_ = in.Rect();
    number_ = in.DWord();
    lastNumber_ = in.DWord();
    flags_ = in.Byte();
    // This word and the size after it are read but not kept.
    in.Word();
    in.Size();
}

Ref<PageObjectInstance> EPFPageObjectInstance::Build(BuildContext& context) const {
    auto page = context.MakeBorrower<PageObjectInstance>();
    page->put_PageWidth(size_.width);
    page->put_PageHeight(size_.height);
    page->put_LeftMargin(margins_.left);
    page->put_TopMargin(margins_.top);
    page->put_RightMargin(margins_.right);
    page->put_BottomMargin(margins_.bottom);
    page->put_PageNumber(number_);
    page->put_LastPageNumber(lastNumber_);
    // Flags of 0x0B, for example, give a last page that is known and complete: 0x01, 0x02 and
    // 0x08.
    page->put_IsLastPage(ToVariantBool(flags_ & kLastPage));
    page->put_IsLastPageKnown(ToVariantBool(flags_ & kLastPageKnown));
    page->put_IsPageComplete(ToVariantBool(flags_ & kComplete));
    // Each section builds its own report objects in turn, while lines and boxes belong directly to
    // the page.
    page->put_SectionInstances(context.Collect<SectionInstances>(sections, &EPFSectionInstance::Build).Get());
    page->put_LineObjectInstances(context.Collect<LineObjectInstances>(lines, &EPFLineObjectInstance::Build).Get());
    page->put_BoxObjectInstances(context.Collect<BoxObjectInstances>(boxes, &EPFBoxObjectInstance::Build).Get());
    return page;
}

}  // namespace lumora
