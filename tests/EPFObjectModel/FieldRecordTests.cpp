/*
 * Builds report pages from records and checks the field objects that come out: their flags, texts,
 * values, formats and font colours. A field record points by index to a definition, which gives
 * its name and value type, and to font and format records, which may come after the field.
 * ReadField covers the common case of one definition and one field. The value type decides how the
 * value's bytes are read, and text values get a case of their own because they are exposed as a
 * pointer.
 */
#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/support/StringNodes.h"
#include "tests/support/Xml.h"

namespace lumora::test::epf {
namespace {

using FieldPtr = ComPtr<ITKVFieldObjectInstance>;

// The formats go between the definition and the field, so a font index in the values counts from
// the first record in formats.
FieldPtr ReadField(DWORD valueType, const FieldValues& values, const Records& formats = {}) {
    return ReadObject<ITKVFieldObjectInstance>(OpenSection({FieldDefinition(L"{Field}", valueType)}) + formats +
                                               Records{Field({}, values)});
}

ComPtr<ITKVRuntimeFontColor> ReadFontColor(const Record& record) {
    return GET(ReadField(4, {.font = 0}, {record}), FontColor);
}

TEST_CASE("a field says which field it shows, and how") {
    // The font records follow both fields, so the indexes can be resolved only after the fields
    // are read. Index 1 finds the colour 7, while index 2 is past the two fonts and gives no font
    // colour. The second definition has type 14, which is accepted as long as the field carries no
    // value.
    const auto objects = ObjectsOf(ReadPage(
        OpenSection({FieldDefinition(L"{@Sum}", 11, 0x15), FieldDefinition(L"{Blob}", 14, 0xE1)}) +
        Records{Field({}, {.strings = {L"one", nullptr, L"two"}, .font = 1, .layoutFlags = 0x11}),
                Field({.definition = 1}, {.font = 2, .layoutFlags = 0xE2}), FontColor(), FontColor({.color = 7})}));
    const auto first = At<ITKVFieldObjectInstance>(objects, L"0");
    // The definition's 0x15 splits into the field type 5 in the low four bits and 0x10 for a
    // constant field. In the layout flags 0x11, bit 0 fixes the left side and bit 4 allows
    // clipping.
    CheckValues(first, {{L"Kind", 1},
                        {L"FieldName", L"{@Sum}"},
                        {L"FieldValueType", 11},
                        {L"FieldType", 5},
                        {L"IsConstantField", true},
                        {L"IsPrintTimeField", false},
                        {L"LeftAlignFixedLeft", true},
                        {L"RightAlignFixedRight", false},
                        {L"AllowClipping", true},
                        {L"FieldHasRawValue", false},
                        {L"FontColor.Color", 7}});
    // The null string between the two is dropped, not kept as an empty entry.
    CHECK(StringsOf(GET(first, FieldStrings)) == Strings{L"one", L"two"});
    CHECK_EQ(GET(first, RawData).vt, VT_EMPTY);
    // 0xE1 gives type 1 without the constant bit. 0xE2 sets bit 1, which fixes the right side; its
    // upper three bits have no effect on the values checked here.
    CheckValues(At(objects, L"1"), {{L"FieldType", 1},
                                    {L"IsConstantField", false},
                                    {L"IsPrintTimeField", true},
                                    {L"LeftAlignFixedLeft", false},
                                    {L"RightAlignFixedRight", true},
                                    {L"AllowClipping", false},
                                    {L"FontColor", nullptr}});
}

TEST_CASE("a numeric field has its ten decorations") {
    // Each text is its own position, which shows at once if two decorations are swapped. A null
    // text stays null, unlike in the field's strings.
    const auto field = ReadField(
        6, {.strings = {L"N"}, .numericTexts = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", nullptr}});
    CheckValues(field, {{L"Kind", 3},
                        {L"Prefix", 0},
                        {L"PrefixReserve", 1},
                        {L"Suffix", 2},
                        {L"SuffixReserve", 3},
                        {L"FixedLeft", 4},
                        {L"FixedLeftReserve", 5},
                        {L"FixedRight", 6},
                        {L"FixedRightReserve", 7},
                        {L"LeftFill", 8},
                        {L"RightFill", nullptr}});
    // The order is left fill 8, fixed left 4, prefix 0, the string N, suffix 2, fixed right 6. The
    // reserve texts 1, 3, 5 and 7 are left out, and the null right fill adds nothing.
    CHECK_EQ(ObjectTextOf(field), L"480N26");
}

TEST_CASE("a field's value is read as its definition's type says") {
    const RecordWriter byte = RecordWriter().Byte(0xFF), word = RecordWriter().Word(0xFFFF),
                       dword = RecordWriter().DWord(0xFFFFFFFF), real = RecordWriter().Double(2.5);
    // All bits set tell signed from unsigned reading: the byte 0xFF is -1 for type 0 but 255 for
    // type 8, though both arrive as VT_I4. Types 11 to 13 are texts and have their own case below.
    const struct {
        DWORD type;
        RecordWriter value;
        VARTYPE variantType;
        double number;
    } cases[] = {
        {0, byte, VT_I4, -1},  {1, byte, VT_UI1, 255},  {2, word, VT_I2, -1},     {3, word, VT_UI2, 65535},
        {4, dword, VT_I4, -1}, {5, dword, VT_I4, -1},   {6, real, VT_R8, 2.5},    {7, real, VT_R8, 2.5},
        {8, byte, VT_I4, 255}, {9, real, VT_DATE, 2.5}, {10, real, VT_DATE, 2.5}, {15, real, VT_DATE, 2.5},
    };
    for (const auto& expected : cases) {
        INFO("type ", expected.type);
        const FieldPtr field = ReadField(expected.type, {.value = expected.value});
        Variant value = GET(field, RawData);
        CHECK(GET(field, FieldHasRawValue));
        // The type has to be checked before the conversion, which changes the variant in place to
        // VT_R8 so that one column of doubles serves all types.
        CHECK_EQ(value.vt, expected.variantType);
        REQUIRE_OK(VariantChangeType(&value, &value, 0, VT_R8));
        CHECK_EQ(value.dblVal, expected.number);
    }
    // The field is the last record, so the number of records is also the number of the one that
    // must be refused.
    for (const DWORD type : {14u, 16u, 0xFFFFFFFFu}) {
        const Records records = OpenSection({FieldDefinition(L"f", type)}) + Records{Field({}, {.value = real})};
        CheckRefused(records, records.size(), L"has a value of a type that cannot be read");
    }
}

TEST_CASE("a text value is a reference to its first character, and yet is copied, compared and saved whole") {
    for (const DWORD type : {11, 12, 13}) {
        const auto read = [&](const wchar_t* text) { return ReadField(type, {.value = RecordWriter().String(text)}); };
        const FieldPtr field = read(L"Fjord");
        // A VT_BYREF variant does not own what it points to, so field has to stay alive while the
        // characters are read.
        const Variant value = GET(field, RawData);
        REQUIRE_EQ(value.vt, VT_BYREF | VT_UI2);
        CHECK_EQ(ViewOf(static_cast<const wchar_t*>(value.byref)), L"Fjord");

        CHECK(Equal(field, read(L"Fjord")));
        CHECK_FALSE(Equal(field, read(L"Fjell")));
        // A null text and an empty one count as equal.
        CHECK(Equal(read(nullptr), read(L"")));
        const Element saved = SaveToElement(field.Get());
        CHECK_EQ(ChildText(saved, L"RawData"), L"Fjord");
        CHECK_EQ(Attribute(Child(saved, L"RawData"), L"VariantType"), L"String");
        Variant lateBound;
        DISPPARAMS none{};
        // A late-bound caller gets a VT_BSTR with its own copy of the text instead of the bare
        // pointer that the direct getter returns.
        CHECK_OK(field->Invoke(0x35, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, lateBound.Put(), nullptr, nullptr));
        CHECK_EQ(lateBound.vt, VT_BSTR);
        CHECK_EQ(Describe(lateBound), L"Fjord");
        for (const bool deep : {true, false}) {
            // The original is a temporary and is gone after this statement, so even a shallow
            // clone must keep the text available.
            const FieldPtr clone = CloneOf(read(L"Fjord"), deep);
            CHECK_EQ(Describe(GET(clone, RawData)), L"Fjord");
        }
    }
}

TEST_CASE("each field has a format of its own, with the last string format that follows its record") {
    // The first two fields use the same format, and the later string format replaces the earlier,
    // so 1, 2, -3 is expected and not 7, 8, 9. The third field asks for format 1, after whose
    // record no string format comes, and gets null.
    const auto objects = ObjectsOf(ReadPage(OpenSection({FieldDefinition(L"f", 11)}) +
                                            Records{Field(), Field(), StringFormat(7, 8, 9), StringFormat(1, 2, -3),
                                                    kFieldFormat, Field({}, {.fieldFormat = 1})}));
    CheckValues(At(objects, L"0.FieldFormat.StringFormat.IndentAndSpacingFormat"),
                {{L"LeftIndent", 1}, {L"RightIndent", 2}, {L"FirstLineIndent", -3}, {L"LineSpacing", 1}});
    // Compared by identity: equal content is not enough, as the two fields must not share one
    // format object.
    CHECK_FALSE(IsSameObject(At(objects, L"0.FieldFormat").Get(), At(objects, L"1.FieldFormat").Get()));
    CheckValues(objects, {{L"2.FieldFormat.StringFormat", nullptr}});
}

TEST_CASE("a font colour has its font's face, size, weight and style") {
    // The size is in ten-thousandths, so 5000 reads as 0.5. Style 0x0A sets the bits for italic
    // and strikethrough, and 0x05 further down has the underline bit but neither of those. Bold
    // comes from the weight: 700 is bold, 699 is not.
    const Record record = FontColor({L"Serif", 128, 5000, 0x0A, 700, 0x123456, 0x3});
    CheckValues(ReadFontColor(record), {{L"Font.Name", L"Serif"},
                                        {L"Font.Charset", 128},
                                        {L"Font.Size", L"0.5"},
                                        {L"Font.Weight", 700},
                                        {L"Font.Bold", true},
                                        {L"Font.Italic", true},
                                        {L"Font.Underline", false},
                                        {L"Font.Strikethrough", true},
                                        {L"Color", 0x123456},
                                        {L"OverriddenInfo", 3}});
    // A record that ends early is still accepted, and the value it leaves out reads as 0.
    CheckValues(ReadFontColor(record.Shortest()), {{L"OverriddenInfo", 0}});
    // The size is unsigned: 0xFFFFFFFF becomes 429496.7295, not a negative number. A null face
    // gives an empty name.
    CheckValues(ReadFontColor(FontColor({.face = nullptr, .size = 0xFFFFFFFF, .style = 0x05, .weight = 699})),
                {{L"Font.Name", L""},
                 {L"Font.Size", L"429496.7295"},
                 {L"Font.Bold", false},
                 {L"Font.Italic", false},
                 {L"Font.Underline", true},
                 {L"Font.Strikethrough", false}});
    // The reported weight keeps the low 16 bits, here 1, while bold is decided on the full value
    // 65537.
    CheckValues(ReadFontColor(FontColor({.weight = 0x10001})), {{L"Font.Weight", 1}, {L"Font.Bold", true}});
}

}  // namespace
}  // namespace lumora::test::epf
