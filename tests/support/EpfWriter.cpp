#include "tests/support/EpfWriter.h"

namespace lumora::test::epf {
namespace {

/// Fills the fields that the server reads past, so that taking one for another shows.
constexpr BYTE kUnusedByte = 0xEE;
constexpr WORD kUnusedWord = 0xEEEE;
constexpr DWORD kUnusedDWord = 0xEEEEEEEE;

/// A record whose first fields are given.
Record Begin(WORD tag, const RecordWriter& values) {
    Record record(tag);
    record.values = values;
    return record;
}

/// A record whose last field is optional.
Record WithOptional(Record record, const RecordWriter& last) {
    record.MayEndHere().Append(last);
    return record;
}

RecordWriter Values() {
    return {};
}

RecordWriter ValuesOf(Box box) {
    return Values().Pair(box.x, box.y).Pair(box.width, box.height);
}

RecordWriter ValuesOf(Ends ends) {
    return Values().Pair(ends.startX, ends.startY).Pair(ends.endX, ends.endY);
}

RecordWriter ValuesOf(const std::optional<Cell>& cell) {
    return cell ? Values().Word(cell->row).Word(cell->column) : Values();
}

RecordWriter ValuesOf(const DrawingValues& v) {
    return ValuesOf(v.at).Word(v.definition).Word(v.format).Word(v.adornment);
}

RecordWriter DefinitionHead(Box at = {}) {
    return ValuesOf(at).Pair(kUnusedDWord, kUnusedDWord).Pair(kUnusedDWord, kUnusedDWord);
}

Record Definition(WORD tag, const Design& design, const RecordWriter& own = {}) {
    Record record = Begin(tag, DefinitionHead(design.at).Append(own));
    record.MayEndHere().String(design.displayName);
    record.MayEndHere().String(design.objectName);
    return record;
}

/// An object's record up to its hyperlink; `own` are the fields that come before the tool tip.
Record BeginObject(WORD tag, const Object& object, const RecordWriter& own = {}) {
    Record record(tag);
    record.values.Byte(object.flags | (object.at ? 0x04 : 0));
    record.values.Word(object.format).Word(object.adornment).Word(object.definition);
    if (object.at) record.values.Append(ValuesOf(*object.at));
    record.values.Append(own);
    record.MayEndHere().String(object.toolTip);
    record.MayEndHere().String(object.link);
    return record;
}

Record EndObject(Record record, const Object& object) {
    if (const auto& mark = object.bookmark) {
        record.MayEndHere().Record(mark->tag, Values().String(mark->uri).String(mark->part).String(mark->dataContext));
    }
    return record;
}

Record PlainObject(WORD tag, const Object& object, const RecordWriter& own = {}) {
    return EndObject(BeginObject(tag, object, own), object);
}

}  // namespace

RecordWriter& Record::MayEndHere() {
    earlyEnds.push_back(values.Bytes().size());
    return values;
}

Record Record::Shortest() const {
    return earlyEnds.empty() ? *this : Begin(tag, Values().Raw(values.Bytes().data(), earlyEnds.front()));
}

Record Record::As(WORD otherTag) const {
    Record other = *this;
    other.tag = otherTag;
    return other;
}

Records operator+(Records first, const Records& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

RecordWriter Encode(const Records& records) {
    RecordWriter data;
    for (const Record& record : records) data.Record(record.tag, record.values);
    return data;
}

Record Report() {
    return Begin(3, Values().Word(kUnusedWord).Word(kUnusedWord));
}

Record Group(const std::vector<DWORD>& path, String name, String namePath) {
    Record record = Begin(76, Values().Word(WORD(path.size())));
    for (const DWORD index : path) record.values.DWord(index);
    record.values.String(name);
    return WithOptional(record, Values().String(namePath));
}

Record SectionName(String name) {
    return Begin(91, Values().String(name));
}

Record Image(ImageKind kind, WORD id, std::string_view bytes) {
    Record record = Begin(kind, Values().Word(id));
    for (const char byte : bytes) record.MayEndHere().Byte(byte);
    return record;
}

Record Page(const PageValues& v) {
    Record record(9);
    record.values.Pair(v.width, v.height).Pair(v.top, v.bottom).Pair(v.left, v.right);
    record.values.DWord(v.number).DWord(v.lastNumber).Byte(v.flags).Word(kUnusedWord).Pair(kUnusedDWord, kUnusedDWord);
    return record;
}

Record Printer(const PrinterValues& v) {
    Record record = Begin(81, Values().String(v.driver).String(L"device").String(L"port"));
    record.values.Word(v.orientation).Word(v.paperSize).Word(v.paperLength).Word(v.paperWidth);
    return WithOptional(record, Values().Byte(v.flags));
}

Record ReportOptions(bool showGroupTree) {
    return Begin(82, Values().Byte(kUnusedByte | showGroupTree).Word(kUnusedWord));
}

Record View(const ViewValues& v) {
    Record record = Begin(94, Values().String(v.groupPath).String(v.groupName).Word(v.level).String(v.report));
    record.values.DWord(v.containingPage).String(v.containingPath).String(v.containingName).Pair(v.x, v.y);
    return record;
}

Record Debug(WORD job, DWORD process, String stamp, DWORD id) {
    return Begin(105, Values().Word(job).DWord(process).String(stamp).DWord(id));
}

Record Section(const SectionValues& v) {
    Record record = Begin(46, ValuesOf(v.at).DWord(v.color).Byte(v.kind));
    const BYTE kind = v.kind & ~kUnderlay;
    if (kind == kGroupHeader || kind == kGroupFooter) record.values.Word(v.group);
    record.MayEndHere().Word(v.name);
    if (!v.options) return record;
    record.MayEndHere().Word(*v.options);
    record.MayEndHere().Word(kUnusedWord);
    record.MayEndHere().Byte((v.unusedGroup ? 0x01 : 0) | (v.laterGroup ? 0x02 : 0));
    if (v.unusedGroup) record.values.Word(*v.unusedGroup);
    if (v.laterGroup) record.values.Word(*v.laterGroup);
    return record;
}

Record Line(const DrawingValues& v) {
    return Begin(67, ValuesOf(v));
}

Record DrawnBox(const DrawingValues& v, BYTE closedFlags) {
    return Begin(68, ValuesOf(v).Byte(closedFlags));
}

Record PlaceHolder(Box at, String text) {
    return WithOptional(Begin(83, ValuesOf(at)), Values().String(text));
}

Record StyleSheet(String name) {
    return Begin(93, Values().String(name));
}

Record SectionOptions(WORD styleSheet, DWORD overridden) {
    return Begin(92, Values().Word(styleSheet).DWord(overridden));
}

Record StringFormat(LONG left, LONG right, LONG firstLine) {
    return WithOptional(Begin(21, Values().DWord(kUnusedDWord).Pair(left, right)), Values().DWord(firstLine));
}

Record GridPen(DWORD style, DWORD color) {
    return Begin(87, Values().DWord(style).DWord(color));
}

Record FontColor(const FontValues& v) {
    Record record = Begin(13, Values().DWord(kUnusedDWord).String(v.face).String(L"family").Byte(v.charset));
    record.values.Byte(kUnusedByte).DWord(kUnusedDWord).DWord(v.size).DWord(kUnusedDWord);
    record.values.DWord(v.style).DWord(v.weight).DWord(v.color);
    record.MayEndHere().Byte(kUnusedByte);
    record.MayEndHere().DWord(v.overridden);
    return record;
}

Record ObjectFormat(const FormatValues& v) {
    Record record = Begin(14, Values().Byte(kUnusedByte).DWord(v.alignment));
    record.MayEndHere().Word(v.degrees);
    record.MayEndHere().Word(v.styleSheet);
    record.MayEndHere().DWord(v.overridden);
    return record;
}

Record Adornment(const AdornmentValues& v) {
    Record record = Begin(15, Values().DWord(v.left).DWord(v.right).DWord(v.top).DWord(v.bottom).Byte(v.flags));
    record.values.DWord(v.borderColor).DWord(v.backgroundColor).DWord(v.thickness);
    for (int i = 0; i < 7; ++i) record.values.DWord(kUnusedDWord);
    record.MayEndHere().Pair(v.cornerWidth, v.cornerHeight);
    record.MayEndHere().DWord(v.overridden);
    return record;
}

Record FieldDefinition(String field, DWORD valueType, BYTE flags, const Design& design) {
    return Definition(26, design, Values().String(field).DWord(valueType).Byte(flags));
}

Record TextDefinition(const Design& design) {
    return Definition(27, design);
}

Record GridDefinition(const Design& design) {
    return Definition(38, design, Values().Byte(kUnusedByte).DWord(kUnusedDWord).Word(kUnusedWord).Word(kUnusedWord));
}

Record GraphicDefinition(const Design& design) {
    return Definition(39, design);
}

Record ChartDefinition(BYTE gridFlags, const Design& design) {
    return Definition(40, design, Values().Byte(gridFlags));
}

Record BlobFieldDefinition(String field, const Design& design) {
    return Definition(41, design, Values().String(field));
}

Record SubreportDefinition(String name, const Design& design) {
    return Definition(42, design, Values().String(name));
}

Record LineDefinition(bool topStyle, String objectName) {
    return WithOptional(Begin(43, DefinitionHead().Byte(kUnusedByte | topStyle)), Values().String(objectName));
}

Record BoxDefinition(String objectName) {
    return LineDefinition(true, objectName).As(44);
}

Record OleDefinition(const Design& design) {
    return Definition(84, design);
}

Record FlashDefinition(bool embedded, const Design& design) {
    return WithOptional(Definition(109, design), Values().Byte(kUnusedByte | embedded));
}

Record Field(const Object& object, const FieldValues& v) {
    RecordWriter own = Values().Word(v.fieldFormat).Word(v.font).Word(WORD(v.strings.size()));
    own.Byte(v.layoutFlags | (v.numericTexts.empty() ? 0 : 0x04) | (v.value ? 0x08 : 0));
    for (const String text : v.numericTexts) own.String(text);
    for (const String text : v.strings) own.String(text);
    Record record = BeginObject(v.cell ? 58 : 48, object, own.Append(ValuesOf(v.cell)));
    if (v.value) {
        record.earlyEnds.clear();
        record.values.Append(*v.value);
    }
    return EndObject(record, object);
}

Record Text(const Object& object, const TextValues& v) {
    Record record =
        BeginObject(v.cell ? 61 : 51, object, Values().Word(v.startLine).Word(v.endLine).Append(ValuesOf(v.cell)));
    record.MayEndHere().DWord(v.verticalOffset);
    record.MayEndHere().Byte(kUnusedByte | v.value.has_value()).Append(v.value.value_or(Values()));
    return EndObject(record, object);
}

Record Graphic(const Object& object) {
    return PlainObject(62, object);
}

Record Chart(const Object& object, WORD image) {
    return PlainObject(63, object, Values().Word(image));
}

Record Map(const Object& object, WORD image) {
    return Chart(object, image).As(79);
}

Record BlobField(const Object& object, WORD image) {
    return Chart(object, image).As(64);
}

Record Ole(const Object& object, WORD image) {
    return EndObject(WithOptional(BeginObject(69, object, Values().Word(image)), Values().Word(kUnusedWord)), object);
}

Record Flash(const Object& object, WORD movie, String location,
             const std::vector<std::pair<String, String>>& parameters) {
    Record record = BeginObject(112, object, Values().Word(kUnusedWord));
    record.earlyEnds.clear();
    record.values.Word(movie).String(location).Word(WORD(parameters.size()));
    for (const auto& [name, value] : parameters) record.values.String(name).String(value);
    return EndObject(record, object);
}

Record Subreport(const Object& object, WORD page, WORD font, String tab) {
    return EndObject(WithOptional(BeginObject(66, object, Values().Word(font).Word(page)), Values().String(tab)),
                     object);
}

Record OnDemandSubreport(const Object& object, String display, WORD font, String tab) {
    return PlainObject(80, object, Values().Word(font).String(display).String(tab));
}

Record Grid(const Object& object) {
    return EndObject(WithOptional(BeginObject(52, object), ValuesOf(Box{1, 2, 3, 4})), object);
}

Record SectionHead(const Object& object) {
    return PlainObject(85, object);
}

Record GridRow(Box at, DWORD color, WORD number, bool grandTotal) {
    return WithOptional(Begin(54, ValuesOf(at).DWord(color).Word(number)), Values().Byte(kUnusedByte | grandTotal));
}

Record GridColumn(Box at, DWORD color, WORD number, bool grandTotal) {
    return GridRow(at, color, number, grandTotal).As(55);
}

Record GridLabel(Box at, DWORD color, Cell start, Cell end, BYTE flags) {
    return WithOptional(Begin(56, ValuesOf(at).DWord(color).Append(ValuesOf(start)).Append(ValuesOf(end))),
                        Values().Byte(flags));
}

Record GridLine(Ends at, WORD pen) {
    return Begin(88, ValuesOf(at).Word(pen));
}

Record Paragraph(const ParagraphValues& v) {
    Record record = Begin(30, Values().DWord(v.alignment).DWord(v.firstLine).DWord(v.left).DWord(v.right));
    record.MayEndHere().DWord(v.spacingType).DWord(v.spacing);
    record.MayEndHere().DWord(v.signedFirstLine);
    record.MayEndHere().Byte(kUnusedByte | v.rightToLeft);
    return record;
}

Record TextLine(DWORD baseLine) {
    return WithOptional(32, Values().DWord(baseLine));
}

Record TabStop(LONG x, DWORD alignment) {
    return Begin(34, Values().DWord(x).DWord(alignment));
}

Record TabRun(WORD font) {
    return Begin(36, Values().Word(font));
}

Record TabUnit(const TabUnitValues& v) {
    Record record = Begin(95, Values().DWord(v.alignment).DWord(v.position).Word(v.alignRun).DWord(v.alignCharacter));
    record.values.Word(WORD(v.visualToLogical.size()));
    for (const WORD index : v.visualToLogical) record.values.Word(index);
    return record;
}

Record Run(String text, const RunValues& v) {
    Record record = Begin(35, Values().Word(v.font).String(text));
    record.MayEndHere().DWord(v.spacing);
    record.MayEndHere()
        .Byte(kUnusedByte | v.rightToLeft)
        .Word(v.characters)
        .Raw(v.flagBytes.data(), v.flagBytes.size());
    return record;
}

}  // namespace lumora::test::epf
