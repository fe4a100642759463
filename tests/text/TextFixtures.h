#pragma once

#include "lumora/text/TabUnit.h"
#include "tests/support/Objects.h"

namespace lumora::test {

inline _KVParagraphElement TextRun(const wchar_t* text, _KVParagraphElement* next = nullptr) {
    _KVParagraphElement run{};
    run.pNext = next;
    run.pText = const_cast<wchar_t*>(text);
    return run;
}

inline ComPtr<ITKVTextLine> NewLine(_KVParagraphElement* runs) {
    const auto line = Create<ITKVTextLine>(CLSID_TextLine);
    CheckHResult(Query<ITKVTextLineEx>(line)->setParagraphElements(runs));
    return line;
}

inline _KVParagraphElement* RunsOf(const ComPtr<ITKVTextLine>& line) {
    const auto raw = Query<ITKVTextLineEx>(line);
    return CALL(raw, getParagraphElements);
}

/// No interface gives a tab unit its runs or its order, so this fills the server's object as the reader does.
inline ComPtr<ITKVTabUnit> NewTabUnit(_KVParagraphElement* runs, std::span<const LONG> visualToLogical = {}) {
    const auto unit = Create<ITKVTabUnit>(CLSID_TabUnit);
    auto& implementation = static_cast<TabUnit&>(*unit);
    implementation.BorrowRuns(runs);
    implementation.BorrowVisualToLogical(visualToLogical);
    return unit;
}

}  // namespace lumora::test
