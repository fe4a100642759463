/*
 * Describes the font, paragraph, tab and text object classes in one table, a row for each class. A
 * row lists the interfaces, the names of the carried values or the element name of a collection's
 * items, and the defaults. The functions and constants above the table hold what several rows
 * share or what has to be computed. They must stay above it, because globals in one file are
 * initialized in the order of their definition.
 */
#include "idl/Persistence.h"
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

// The expected name and charset depend on the user's language, so they are worked out at run time.
// PRIMARYLANGID drops the regional part of the language, and outside Japanese the name is that of
// the system's stock GUI font.
Defaults FontDefaults() {
    LOGFONTW gui{};
    // A stock object belongs to the system, so nothing is deleted here.
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    const bool japanese = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE;
    return {{L"Name", japanese ? L"ＭＳ Ｐゴシック" : gui.lfFaceName},
            {L"Size", L"10"},
            {L"Weight", L"400"},
            {L"Charset", japanese ? L"128" : L"1"}};
}

// Adds the five interfaces that both string field classes share after those given. An empty list
// gives five and the grid class's single entry makes six, before PersistentTable does its part. A
// string field is also a text object, so the text interface is among them.
Iids StringFieldTable(Iids first) {
    first.insert(first.end(),
                 {IID_ITKVStringFieldObjectInstance, IID_ITKVTextObjectInstance, IID_ITKVReportObjectInstance,
                  IID_ITKVReportObjectInstanceEx, IID_ITKVStringFieldObjectInstanceEx});
    return PersistentTable(first);
}

// Names are separated by single spaces. A string field carries the four text names and four of its
// own.
const std::wstring kText = L"Paragraphs StartLineNumber EndLineNumber VerticalStartOffset";
const std::wstring kStringField = kText + L" FieldName IsConstantField FieldType FieldValueType";
// The leading space is needed because this is appended to another list; without it
// "FieldValueType" and "ColumnNumber" would become one word.
const std::wstring kCell = L" ColumnNumber RowNumber";

const Defaults kTextDefaults{{L"Paragraphs", L"<object>"}};
// Repeats the Paragraphs entry of kTextDefaults, so a change there belongs here too.
const Defaults kStringFieldDefaults{{L"Paragraphs", L"<object>"}, {L"FieldType", L"1"}, {L"FieldValueType", L"255"}};

const ClassRows kRows{
    {LUMORA_CLASS(RuntimeFont),
     .interfaces = {IID_ITKVFont, IID_IRuntimeFontEx, IID_IDispatch, IID_IFontDisp, IID_IXmlPersistable},
     .carried = L"Name Size.Low Size.High Bold Italic Underline Strikethrough Weight Charset",
     .defaults = FontDefaults()},

    {LUMORA_CLASS(RuntimeFontColor), .interfaces = PersistentTable({IID_ITKVRuntimeFontColor}),
     .carried = L"OverriddenInfo Color Font"},

    {LUMORA_CLASS(RuntimeParagraphTextElement),
     .interfaces = PersistentTable({IID_ITKVRuntimeParagraphTextElement, IID_ITKVRuntimeParagraphElement}),
     .carried = L"Kind FontColor CharacterSpacing Text RightToLeftReading NeedsToJoinTheNext IsWhiteSpace",
     .defaults = {{L"Kind", L"2"}}},

    {LUMORA_CLASS(RuntimeParagraphTabElement),
     .interfaces = PersistentTable({IID_ITKVRuntimeParagraphTabElement, IID_ITKVRuntimeParagraphElement}),
     .carried = L"Kind FontColor", .defaults = {{L"Kind", L"3"}}},

    {LUMORA_CLASS(RuntimeParagraphElements), .interfaces = PersistentTable({IID_ITKVRuntimeParagraphElements}),
     .itemElement = L"RuntimeParagraphElement"},

    {LUMORA_CLASS(TextLine), .interfaces = PersistentTable({IID_ITKVTextLine, IID_ITKVTextLineEx}),
     .carried = L"TabUnits BaseLine", .defaults = {{L"TabUnits", L"<object>"}}, .notImplemented = L"ParagraphElements"},

    {LUMORA_CLASS(TextLines), .interfaces = PersistentTable({IID_ITKVTextLines}), .itemElement = L"TextLine"},

    {LUMORA_CLASS(TabUnit), .interfaces = PersistentTable({IID_ITKVTabUnit, IID_ITKVTabUnitEx}),
     .carried = L"Position AlignRunIndex AlignCharIndex RunCount Alignment",
     .notImplemented = L"VisualToLogical ParagraphElements"},

    {LUMORA_CLASS(TabUnits), .interfaces = PersistentTable({IID_ITKVTabUnits}), .itemElement = L"TabUnit"},

    {LUMORA_CLASS(RuntimeTabStop), .interfaces = {IID_ITKVTabStop, IID_IXmlPersistable, IID_IDispatch},
     .carried = L"Alignment XOffset"},

    {LUMORA_CLASS(RuntimeTabStops), .interfaces = {IID_ITKVTabStops, IID_IXmlPersistable, IID_IDispatch},
     .itemElement = L"TabStop"},

    {LUMORA_CLASS(RuntimeIndentAndSpacingFormat),
     .interfaces = {IID_ITKVIndentAndSpacingFormat, IID_IDispatch, IID_ISupportErrorInfo, IID_IXmlPersistable},
     .carried = L"FirstLineIndent LeftIndent RightIndent LineSpacingType LineSpacing",
     .defaults = {{L"LineSpacing", L"1"}}},

    {LUMORA_CLASS(RuntimeParagraph), .interfaces = PersistentTable({IID_ITKVRuntimeParagraph}),
     .carried = L"RightToLeftReading HorizontalAlignment TabStops TextLines IndentAndSpacingFormat",
     .defaults = {{L"TabStops", L"<object>"}, {L"TextLines", L"<object>"}}},

    {LUMORA_CLASS(RuntimeParagraphs), .interfaces = PersistentTable({IID_ITKVRuntimeParagraphs}),
     .itemElement = L"RuntimeParagraph"},

    {LUMORA_CLASS(TextObjectInstance), .interfaces = ReportObjectTable({IID_ITKVTextObjectInstance}),
     .carried = ReportObjectCarries(kText),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindTextObject, kTextDefaults)},

    {LUMORA_CLASS(TextObjectInstanceInGrid),
     .interfaces = ReportObjectTable({IID_ITKVTextObjectInstanceInGrid, IID_ITKVTextObjectInstance}),
     .carried = ReportObjectCarries(kText + kCell),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindTextObjectInGrid, kTextDefaults)},

    {LUMORA_CLASS(StringFieldObjectInstance), .interfaces = StringFieldTable({}),
     .carried = ReportObjectCarries(kStringField),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindStringFieldObject, kStringFieldDefaults)},

    {LUMORA_CLASS(StringFieldObjectInstanceInGrid),
     .interfaces = StringFieldTable({IID_ITKVStringFieldObjectInstanceInGrid}),
     .carried = ReportObjectCarries(kStringField + kCell),
     .defaults = ReportObjectDefaults(kvObjectInstanceKindStringFieldObjectInGrid, kStringFieldDefaults)},
};

}  // namespace
}  // namespace lumora::test
