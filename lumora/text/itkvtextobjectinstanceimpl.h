#pragma once

#include "lumora/page/itkvreportobjectinstanceimpl.h"
#include "lumora/text/ObjectTextKeeper.h"
#include "lumora/text/RuntimeParagraphs.h"

namespace lumora {

class DefaultRun;

/// Appends the runs of all lines, with a line break between the lines of a paragraph and nothing between paragraphs.
/// It holds the collection, which a host's object may replace meanwhile. A null entry raises E_FAIL.
void BuildTextObjectText(ComPtr<ITKVRuntimeParagraphs> paragraphs, InlineWideBuffer& text);

/// Adds a paragraph of one line to an object. The line shows `run`, which is made on first use and gets the text.
void AddDefaultParagraph(ITKVTextObjectInstance& object, std::shared_ptr<DefaultRun>& run, std::wstring_view text);

/// The level of the report objects that show paragraphs. The line numbers, counted from 1, say which part they show.
template <class Dual>
class ITKVTextObjectInstanceImpl : public ITKVReportObjectInstanceImpl<Dual> {
    using Level = ITKVReportObjectInstanceImpl<Dual>;

public:
    LUMORA_VALUE(LONG, StartLineNumber, 0)
    LUMORA_VALUE(LONG, EndLineNumber, 0)
    LUMORA_VALUE(LONG, VerticalStartOffset, 0)
    LUMORA_LAZY_OBJECT(RuntimeParagraphs, Paragraphs)

    STDMETHODIMP SetUpDefaultObject(BSTR text) final {
        StartLineNumber_ = 1;
        EndLineNumber_ = 1;
        VerticalStartOffset_ = 0;
        return Guarded([&] { AddDefaultParagraph(*this, defaultRun_, ViewOf(text)); });
    }

protected:
    using Level::Level;

    const wchar_t* ObjectText() final {
        return objectText_.Get([&](InlineWideBuffer& text) { BuildTextObjectText(Paragraphs_, text); });
    }

    void Walk(PropertyWalk& walk) override {
        Level::Walk(walk);
        walk(LUMORA_PROPERTY(Paragraphs));
        walk(LUMORA_PROPERTY(StartLineNumber));
        walk(LUMORA_PROPERTY(EndLineNumber));
        walk(LUMORA_PROPERTY(VerticalStartOffset));
    }

private:
    ObjectTextKeeper objectText_;
    std::shared_ptr<DefaultRun> defaultRun_;
};

}  // namespace lumora
