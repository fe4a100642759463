#include "lumora/text/itkvtextobjectinstanceimpl.h"

#include "lumora/text/DefaultRun.h"
#include "lumora/text/RuntimeIndentAndSpacingFormat.h"
#include "lumora/text/RuntimeParagraph.h"
#include "lumora/text/TextLine.h"

namespace lumora {
namespace {

/// Calls `visit` with each item and its index. The collection may be a host's, so nothing is taken on trust.
template <class Item, class Collection, class Visit>
void ForEachItem(const ComPtr<Collection>& collection, Visit visit) {
    if (!collection) RaiseError(E_FAIL);
    LONG count = 0;
    CheckHResult(collection->get_Count(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<Item> item;
        CheckHResult(collection->get_Item(index, item.Put()));
        if (!item) RaiseError(E_FAIL);
        visit(*item, index);
    }
}

template <class Companion>
const _KVParagraphElement* RunsOf(Companion& holder) {
    _KVParagraphElement* runs = nullptr;
    CheckHResult(holder.getParagraphElements(&runs));
    return runs;
}

void AppendRuns(const _KVParagraphElement* run, InlineWideBuffer& text) {
    for (; run; run = run->pNext) {
        if (!run->isTabElement) text.Append(ViewOf(run->pText));
    }
}

void AppendLine(ITKVTextLine& line, InlineWideBuffer& text) {
    const auto rawLine = Query<ITKVTextLineEx>(&line);
    if (!rawLine) return;
    if (const _KVParagraphElement* runs = RunsOf(*rawLine)) return AppendRuns(runs, text);

    ComPtr<ITKVTabUnits> units;
    CheckHResult(line.get_TabUnits(units.Put()));
    ForEachItem<ITKVTabUnit>(units, [&](ITKVTabUnit& unit, LONG) {
        if (const auto rawUnit = Query<ITKVTabUnitEx>(&unit)) AppendRuns(RunsOf(*rawUnit), text);
    });
}

void AppendParagraph(ITKVRuntimeParagraph& paragraph, InlineWideBuffer& text) {
    ComPtr<ITKVTextLines> lines;
    CheckHResult(paragraph.get_TextLines(lines.Put()));
    ForEachItem<ITKVTextLine>(lines, [&](ITKVTextLine& line, LONG index) {
        if (index > 0) text.Append(L"\r\n");
        AppendLine(line, text);
    });
}

}  // namespace

void BuildTextObjectText(ComPtr<ITKVRuntimeParagraphs> paragraphs, InlineWideBuffer& text) {
    if (!paragraphs) return;
    ForEachItem<ITKVRuntimeParagraph>(paragraphs,
                                      [&](ITKVRuntimeParagraph& paragraph, LONG) { AppendParagraph(paragraph, text); });
}

void AddDefaultParagraph(ITKVTextObjectInstance& object, std::shared_ptr<DefaultRun>& run, std::wstring_view text) {
    ComPtr<ITKVRuntimeParagraphs> paragraphs;
    CheckHResult(object.get_Paragraphs(paragraphs.Put()));
    const auto paragraph = Make<RuntimeParagraph>();
    paragraph->put_IndentAndSpacingFormat(Make<RuntimeIndentAndSpacingFormat>().Get());
    CheckHResult(paragraphs->Add(paragraph.Get()));

    ComPtr<ITKVTextLines> lines;
    CheckHResult(paragraph->get_TextLines(lines.Put()));
    const auto line = Make<TextLine>();
    CheckHResult(lines->Add(line.Get()));

    if (!run) run = std::make_shared<DefaultRun>();
    run->Show(text);
    line->KeepAlive(run);
    line->setParagraphElements(run->Record());
}

}  // namespace lumora
