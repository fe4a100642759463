#pragma once

#include <optional>
#include <string>

#include "lumora/EPFObjectModel/EPFRecords.h"
#include "lumora/EPFObjectModel/Suppression.h"
#include "lumora/EPFObjectModel/text/EPFParagraph.h"

namespace lumora {

class EPFGridObjectInstance;
class EPFOlapGridSectionHeadInstance;

/// Decides by its tag what a record is, reads it, and attaches it to the earlier record that it belongs to.
class EPFDispatcher {
public:
    EPFDispatcher(EPFRecords& records, Suppression& suppression, LCID locale) noexcept
        : records_(records), suppression_(suppression), locale_(locale) {}

    /// Raises E_FAIL for a record that is refused.
    void HandleRecord(RecordCursor& in);

private:
    /// What becomes of the bytes of a record that have not been read.
    enum class Rest { kLeave, kSkip };

    Rest Dispatch(RecordCursor& in);

    template <class Definition, class... Arguments>
    Definition& AddDefinition(RecordCursor& in, Arguments... arguments);
    template <class Object, class... Arguments>
    Object& ReadObject(RecordCursor& in, Arguments... arguments);
    template <class Object, class... Arguments>
    Object& AddToSection(RecordCursor& in, Arguments... arguments);
    template <class Object>
    Object& AddToCell(RecordCursor& in);
    void AddMap(RecordCursor& in);
    void AddSectionHead(RecordCursor& in);
    void AddRun(RecordCursor& in, _KVParagraphElement& run);

    // The owners that a record can have. Each refuses the record when there is none.
    EPFReport& Report(const RecordCursor& in);
    EPFReport& ReportAt(size_t index, const RecordCursor& in);
    EPFFieldFormat& FieldFormat(const RecordCursor& in);
    EPFPageObjectInstance& Page(const RecordCursor& in);
    EPFSectionInstance& Section(const RecordCursor& in);
    EPFGridObjectInstance& Grid(const RecordCursor& in);
    EPFParagraphs& Paragraphs(const RecordCursor& in);
    EPFParagraph& Paragraph(const RecordCursor& in);
    EPFTextLine& Line(const RecordCursor& in);

    std::wstring_view SubreportWord();

    EPFRecords& records_;
    Suppression& suppression_;
    const LCID locale_;
    std::optional<std::wstring> subreportWord_;

    // What is open. Closing one leaves the others as they are.
    EPFSectionInstance* section_ = nullptr;
    EPFGridObjectInstance* grid_ = nullptr;
    EPFOlapGridSectionHeadInstance* sectionHead_ = nullptr;
    EPFParagraphs* paragraphs_ = nullptr;

    // Images do not go to the last report: the data counts the reports off for them.
    size_t pictureReport_ = 0;
    size_t movieReport_ = 0;

    LONG onDemandSubreports_ = 0;
};

}  // namespace lumora
