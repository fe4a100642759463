#include "tests/EPFObjectModel/PageFixtures.h"

namespace lumora::test::epf {
namespace {

/// A text object with the paragraphs. The data has the font colours 10 and 11, after them.
Records TextWith(const Records& paragraphs) {
    return OpenSection({TextDefinition()}) + Records{Text().As(kTextWithParagraphs)} + paragraphs +
           Records{FontColor({.color = 10}), FontColor({.color = 11})};
}

ComPtr<IDispatch> ReadParagraph(const Records& records) {
    return At(ReadObject(TextWith(records)), L"Paragraphs.0");
}

/// The runs as "text/colour", with "tab" for a tab and "none" for a missing font colour.
template <class Holder>
std::wstring RunsOf(const ComPtr<Holder>& holder) {
    _KVParagraphElement* run = nullptr;
    CheckHResult(holder->getParagraphElements(&run));
    std::wstring runs;
    for (; run; run = run->pNext) {
        runs += run->isTabElement ? L"tab" : run->pText;
        runs += L"/" + (run->pFontColor ? std::to_wstring(GET(run->pFontColor, Color)) : L"none") + L" ";
    }
    return runs;
}

TEST_CASE("a text shows its own paragraphs, or else its definition's") {
    const Records definitions{TextDefinition().As(kTextDefinitionWithParagraphs),
                              Paragraph(),
                              TextLine(),
                              Run(L"shared"),
                              kEndOfTextDefinition,
                              GraphicDefinition()};
    const auto objects = ObjectsOf(
        ReadPage(OpenSection(definitions) +
                 Records{Text({}, {1, 2, 3}).As(kTextWithParagraphs), Text(), Paragraph(), TextLine(), Run(L"own"),
                         Text({}, {1, 2, 3}).As(kTextWithParagraphs).Shortest(), Text({.definition = 1})}));
    CheckValues(objects, {{L"0.StartLineNumber", 1},
                          {L"0.EndLineNumber", 2},
                          {L"0.VerticalStartOffset", 3},
                          {L"2.VerticalStartOffset", 0},
                          {L"3.Kind", 5},
                          {L"3.Paragraphs.Count", 0}});
    CHECK_EQ(ObjectTextOf(ItemAt(objects, 0)), L"own");
    CHECK_EQ(ObjectTextOf(ItemAt(objects, 1)), L"shared");
    CHECK_EQ(ObjectTextOf(ItemAt(objects, 2)), L"shared");
    CHECK_FALSE(IsSameObject(At(objects, L"1.Paragraphs.0").Get(), At(objects, L"2.Paragraphs.0").Get()));
}

TEST_CASE("a text whose definition is a field's is a string field") {
    CheckValues(ReadObject(OpenSection({FieldDefinition(L"{Memo}", 13, 0x15)}) + Records{Text()}),
                {{L"Kind", 7},
                 {L"FieldName", L"{Memo}"},
                 {L"FieldValueType", 13},
                 {L"FieldType", 5},
                 {L"IsConstantField", true}});
}

TEST_CASE("a paragraph has its indents, spacing and tab stops") {
    const Record paragraph = Paragraph({2, 10, 20, 30, 1, 0xFFFFFFFF, -40, true});
    const auto whole = ReadParagraph({paragraph, TabStop(100, 3), TabStop(200, 5)});
    CheckValues(whole, {{L"HorizontalAlignment", 2},
                        {L"RightToLeftReading", true},
                        {L"TabStops.0.XOffset", 100},
                        {L"TabStops.1.Alignment", 5}});
    CheckValues(At(whole, L"IndentAndSpacingFormat"), {{L"FirstLineIndent", -40},
                                                       {L"LeftIndent", 20},
                                                       {L"RightIndent", 30},
                                                       {L"LineSpacingType", 1},
                                                       {L"LineSpacing", L"4294967295"}});

    const auto shortest = ReadParagraph({paragraph.Shortest()});
    CheckValues(shortest, {{L"RightToLeftReading", false}});
    CheckValues(At(shortest, L"IndentAndSpacingFormat"),
                {{L"FirstLineIndent", 10}, {L"LineSpacingType", 0}, {L"LineSpacing", 1}});
}

TEST_CASE("runs go to the last tab unit of their line, and keep their font colours when all else is gone") {
    const Records records{Paragraph(),
                          TextLine(7),
                          Run(L"a"),
                          Run(L"b", {.font = 2}),
                          TabUnit(),
                          Run(L"c"),
                          TabUnit({5, 100, 1, 2, {1, 0xFFFF}}),
                          TabRun(1),
                          Run(L"d", {.font = 1}),
                          TextLine(8).Shortest()};
    CheckValues(ReadParagraph(records),
                {{L"TextLines.0.BaseLine", 7}, {L"TextLines.1.BaseLine", 0}, {L"TextLines.0.TabUnits.0.RunCount", 0}});

    const auto line =
        At<ITKVTextLineEx>(ReadParagraph({Paragraph(), TextLine(), Run(L"alone", {.font = 1})}), L"TextLines.0");
    CHECK_EQ(RunsOf(line), L"alone/11 ");
    CHECK_EQ(RunsOf(At<ITKVTextLineEx>(ReadParagraph(records), L"TextLines.0")), L"a/10 b/none ");

    const auto unit = At<ITKVTabUnitEx>(ReadParagraph(records), L"TextLines.0.TabUnits.1");
    CHECK_EQ(RunsOf(unit), L"tab/11 d/11 ");
    CheckValues(
        unit, {{L"Alignment", 5}, {L"Position", 100}, {L"AlignRunIndex", 1}, {L"AlignCharIndex", 2}, {L"RunCount", 2}});
    // However many runs a host claims, it is never told to read past the array.
    CHECK_OK(Query<ITKVTabUnit>(unit)->put_RunCount(1000));
    ULONG count = 0;
    const LONG* order = nullptr;
    REQUIRE_OK(unit->getVisualToLogical(&count, &order));
    CHECK(std::vector(order, order + count) == std::vector<LONG>{1, 0xFFFF});
}

TEST_CASE("a run has one flag of each kind for each character, where a clear bit means true") {
    const Record run = Run(
        L"0123456789", {.spacing = 4, .rightToLeft = true, .characters = 10, .flagBytes = {0xFE, 0x03, 0x0F, 0xFD}});
    const auto line = At<ITKVTextLineEx>(ReadParagraph({Paragraph(), TextLine(), run, run.Shortest()}), L"TextLines.0");
    _KVParagraphElement* first = nullptr;
    REQUIRE_OK(line->getParagraphElements(&first));

    CHECK_EQ(first->CharacterSpacing, 4);
    CHECK_EQ(first->RightToLeftReading, 1);
    REQUIRE_EQ(first->arraySize, 10);
    CHECK(std::ranges::equal(std::span(first->pNeedsToJoinTheNext, 10), std::array{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CHECK(std::ranges::equal(std::span(first->pIsWhiteSpace, 10), std::array{0, 0, 0, 0, 1, 1, 1, 1, 0, 1}));
    CHECK_EQ(first->pNext->arraySize, 0);
    CHECK(first->pNext->pIsWhiteSpace == nullptr);
}

TEST_CASE("a shallow clone still shows its text when the page is gone") {
    const auto clone = CloneOf(ReadObject(TextWith({Paragraph(), TextLine(), Run(L"kept")})), false);
    CHECK_EQ(ObjectTextOf(clone), L"kept");
}

}  // namespace
}  // namespace lumora::test::epf
