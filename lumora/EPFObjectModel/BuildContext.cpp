/*
 * Supplies the objects that the records are built into, within a budget. The constructor sets the
 * budget, builds the shared borders and font colours and links the text runs to their colours.
 * Later requests draw on the budget through `CountObjects`, which raises an error once it would be
 * overdrawn. `BuildSubreportPage` keeps the numbers of unfinished pages in `openPages_`, so that
 * nesting cannot loop.
 */
#include "lumora/EPFObjectModel/BuildContext.h"

#include <algorithm>

#include "brix_util/Activation.h"
#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/page/PageObjectInstance.h"

namespace lumora {
namespace {

/// A read may make this many objects, and one more for each byte of its data.
constexpr size_t kObjectAllowance = 500'000;
// A text of 1000 characters counts as 7 objects, and one of fewer than 128 as none.
constexpr size_t kCharactersPerObject = 128;
constexpr size_t kMaxSubreportDepth = 64;

}  // namespace

BuildContext::BuildContext(const EPFRecords& records, SharedArena arena, size_t dataSize)
    : records_(records), arena_(std::move(arena)), objectsLeft_(kObjectAllowance + dataSize) {
    for (const EPFAdornment& adornment : records.adornments) borders_.push_back(adornment.Build(*this));
    for (const EPFFontColor& fontColor : records.fontColors) {
        fontColors_.push_back(fontColor.Build(*this));
        // The runs take bare pointers to the colours, so the arena holds a reference that can
        // outlast this context.
        arena_->Hold(fontColors_.back());
    }
    // Comes last, because `FontColor` looks in the list that was just filled. An unknown index
    // gives null.
    for (_KVParagraphElement* run : records.runs) run->pFontColor = FontColor(run->reserved);
}

void BuildContext::CountObjects(size_t count) {
    // Compared before the subtraction, which would wrap around below zero.
    if (count > objectsLeft_) RaiseError(E_FAIL, L"The data asks for too many objects for its size");
    objectsLeft_ -= count;
}

void BuildContext::Activate(REFCLSID clsid, const wchar_t* name, REFIID iid, void** out) {
    CountObjects(1);
    CheckHResultWithContext(lumora::Activate(clsid, CLSCTX_ALL, iid, out), name);
}

ComPtr<ITKVFieldFormat> BuildContext::NewFieldFormat() {
    CountObjects(1);
    return fieldFormats_.CreateInstance();
}

Bstr BuildContext::CopyText(const wchar_t* text) {
    CountObjects(ViewOf(text).size() / kCharactersPerObject);
    return Bstr(text);
}

ITKVRuntimeBorder* BuildContext::Border(size_t adornment) const noexcept {
    return adornment < borders_.size() ? borders_[adornment].Get() : nullptr;
}

ITKVRuntimeFontColor* BuildContext::FontColor(size_t index) const noexcept {
    return index < fontColors_.size() ? fontColors_[index].Get() : nullptr;
}

ComPtr<ITKVPageObjectInstance> BuildContext::BuildSubreportPage(WORD number, RecordPlace namedBy) {
    // The first page is the main one, so number 0 means the page at index 1 and no subreport can
    // name the main page.
    const size_t index = size_t(number) + 1;
    if (index >= records_.pages.size()) namedBy.Refuse(L"names an unknown page");
    // Only pages still being built are refused. One that is finished may be built again for
    // another subreport.
    if (std::ranges::count(openPages_, number) > 0) namedBy.Refuse(L"names a page that contains it");
    if (openPages_.size() == kMaxSubreportDepth) namedBy.Refuse(L"nests subreports more than 64 deep");

    // A failure ends the whole build, so nothing needs to be undone then.
    openPages_.push_back(number);
    const auto page = records_.pages[index].Build(*this);
    openPages_.pop_back();
    return page;
}

}  // namespace lumora
