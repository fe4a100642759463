/*
 * Builds small reports out of records, reads them through the page factory and compares the
 * properties of the resulting objects with what the records hold. Objects refer to definitions,
 * formats, adornments and pictures by number, so the order of records within a list decides which
 * one an object gets. Several cases pair a full record with a shortened or mismatched one, to pin
 * down which default or null the reader falls back to. One case swaps in its own class for report
 * parts to see the strings that the reader hands over.
 */
#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/support/Bytes.h"
#include "tests/support/ClassOverride.h"
#include "tests/support/StringNodes.h"

namespace lumora::test::epf {
namespace {

/// Notes the lengths that its strings' prefixes give, as a class that trusts them would.
class MeasuringPartID : public TestDual<ITKVReportPartID> {
public:
    // One entry for each string put, in the order of the calls, so the order is checked along with
    // the lengths.
    std::vector<UINT> lengths;

    STDMETHODIMP put_Name(BSTR text) final { return Measure(text); }
    STDMETHODIMP put_DataContext(BSTR text) final { return Measure(text); }

    STDMETHODIMP get_Name(BSTR*) final { return E_NOTIMPL; }
    STDMETHODIMP get_DataContext(BSTR*) final { return E_NOTIMPL; }
    STDMETHODIMP Clone(VARIANT_BOOL, ITKVReportPartID**) final { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(ITKVReportPartID*, VARIANT_BOOL) final { return E_NOTIMPL; }
    STDMETHODIMP Equals(ITKVReportPartID*, VARIANT_BOOL*) final { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) final { return E_NOTIMPL; }

private:
    HRESULT Measure(BSTR text) {
        // SysStringLen looks at the prefix in front of the characters and does not count them, so
        // a pointer to plain wide characters would give a wrong number here.
        lengths.push_back(SysStringLen(text));
        return S_OK;
    }
};

// `OpenSection` already holds one object format, number 0, so the first object format in `formats`
// is number 1. Style sheets are counted apart from these and start at 0.
ComPtr<ITKVReportObjectInstance> ReadGraphic(const Object& object, const Records& formats = {}) {
    return ReadObject(OpenSection({GraphicDefinition({{1, 2, 3, 4}, L"Shown", L"Logo"})}) + formats +
                      Records{Graphic(object)});
}

std::string PictureAt(const ComPtr<ITKVReportObjectInstances>& objects, LONG index) {
    return ContentsOf(GET(Query<ITKVGraphicObjectInstance>(ItemAt(objects, index)), ImageData));
}

TEST_CASE("an object takes from its definition what it does not bring") {
    // The bits of 0xC0 are set to show that they make the object neither visible nor split at its
    // bottom.
    const auto plain = ReadGraphic({.flags = 0xC0 | kSplitAtTop});
    CheckBounds(plain, {1, 2, 3, 4});
    CheckValues(plain, {{L"ToolTipText", L"Shown"},
                        {L"ReportObjectName", L"Logo"},
                        {L"HyperLink", nullptr},
                        {L"Border", nullptr},
                        {L"Visible", false},
                        {L"SplitAtTop", true},
                        {L"SplitAtBottom", false},
                        {L"ImageData", nullptr}});

    // The empty tool tip is a value of its own: it replaces the definition's "Shown", where a
    // missing one would let it through.
    const auto own =
        ReadGraphic({.at = Box{5, 6, 7, 8}, .flags = kVisible | kSplitAtBottom, .toolTip = L"", .link = L"#a"});
    CheckBounds(own, {5, 6, 7, 8});
    CheckValues(own, {{L"ToolTipText", L""},
                      {L"HyperLink", L"#a"},
                      {L"Visible", true},
                      {L"SplitAtTop", false},
                      {L"SplitAtBottom", true}});
}

TEST_CASE("every class of definition has the two names in their places") {
    // The numbers differ from each other, so a definition read from the wrong offset shows. Height
    // is the fourth of them and has to come out as 4.
    const Design design{{1, 2, 3, 4}, L"Shown", L"Name"};
    for (const Record& definition :
         {FieldDefinition(L"f", 4, 1, design), TextDefinition(design), GridDefinition(design),
          ChartDefinition(0, design), BlobFieldDefinition(L"f", design), SubreportDefinition(L"s", design),
          OleDefinition(design), FlashDefinition(false, design)}) {
        // The object is a graphic whatever the kind of its definition, so the tag is what tells a
        // failing round from the others.
        INFO("tag ", definition.tag);
        CheckValues(ReadObject(OpenSection({definition}) + Records{Graphic()}),
                    {{L"Height", 4}, {L"ToolTipText", L"Shown"}, {L"ReportObjectName", L"Name"}});
    }
}

TEST_CASE("an object has the alignment, rotation and style sheet of its format") {
    // An angle of 90 becomes rotation 1 and one of 270 becomes 2, while 180 becomes 0, the same as
    // no rotation. The style sheet is given by number, here 0 for "Wide".
    const Record format = ObjectFormat({.alignment = 3, .degrees = 90, .styleSheet = 0, .overridden = 0x18});
    CheckValues(
        ReadGraphic({.format = 1}, {StyleSheet(L"Wide"), format}),
        {{L"HorizontalAlignment", 3}, {L"Rotation", 1}, {L"StyleSheetName", L"Wide"}, {L"OverriddenInfo", 0x18}});
    // The shortest form of the same format still brings its alignment. What it leaves out reads as
    // no rotation, no style sheet and no overrides, although the full record has values for all
    // three.
    CheckValues(ReadGraphic({.format = 1}, {format.Shortest()}),
                {{L"HorizontalAlignment", 3}, {L"Rotation", 0}, {L"StyleSheetName", nullptr}, {L"OverriddenInfo", 0}});
    CheckValues(ReadGraphic({.format = 1}, {ObjectFormat({.degrees = 270})}), {{L"Rotation", 2}});
    CheckValues(ReadGraphic({.format = 1}, {ObjectFormat({.degrees = 180})}), {{L"Rotation", 0}});
}

TEST_CASE("objects share the border of an adornment, which may follow them") {
    // The adornments stand behind the objects that name them, so the reader cannot look them up at
    // the moment it meets an object. There are two of them, numbers 0 and 1, and the fourth object
    // names number 2, which ends as a null border instead of a failure.
    const auto objects =
        ObjectsOf(ReadPage(OpenSection({GraphicDefinition()}) +
                           Records{Graphic({.adornment = 0}), Graphic({.adornment = 0}), Graphic({.adornment = 1}),
                                   Graphic({.adornment = 2}), Adornment({1, 2, 3, 4, 0x01, 5, 6, 7, 8, 9, 10}),
                                   Adornment({.flags = 0x04})}));
    // Every number in the first adornment is different, so two swapped fields would show. Its
    // flags of 0x01 mean a tight horizontal and no shadow; the 0x04 of the second adornment means
    // the reverse.
    CheckValues(At(objects, L"0.Border"), {{L"LeftLineStyle", 1},
                                           {L"RightLineStyle", 2},
                                           {L"TopLineStyle", 3},
                                           {L"BottomLineStyle", 4},
                                           {L"BorderColor", 5},
                                           {L"BackgroundColor", 6},
                                           {L"OverriddenInfo", 10},
                                           {L"EnableTightHorizontal", true},
                                           {L"HasDropShadow", false}});
    // The first two objects name the same adornment and have to give the very same border object,
    // not two equal ones.
    CHECK(IsSameObject(At(objects, L"0.Border").Get(), At(objects, L"1.Border").Get()));
    CheckValues(
        objects,
        {{L"2.Border.EnableTightHorizontal", false}, {L"2.Border.HasDropShadow", true}, {L"3.Border", nullptr}});
}

TEST_CASE("a bookmark is read only when a flag announces it and its tag is right") {
    const Bookmark mark{L"sales.rpt", L"Total", L"/Norway"};
    // Either flag alone is enough for the bookmark to be read, and each one sets its own property
    // and not the other.
    for (const BYTE flags : {kHasBookmark, kHasDrilldown}) {
        CheckValues(ReadGraphic({.flags = flags, .bookmark = mark}),
                    {{L"ReportPartBookmark.ReportURI", L"sales.rpt"},
                     {L"ReportPartBookmark.ReportPartID.Name", L"Total"},
                     {L"ReportPartBookmark.ReportPartID.DataContext", L"/Norway"},
                     {L"HasReportPartBookmark", flags == kHasBookmark},
                     {L"HasReportPartDrilldown", flags == kHasDrilldown}});
    }

    // The flag is set and the tag is the right one, but nothing is written into the bookmark
    // record.
    Record empty = Graphic({.flags = kHasBookmark});
    empty.values.Record(107);
    // In turn: a bookmark without a flag, a flag without a bookmark, an empty bookmark, and a
    // bookmark with the wrong tag. The object itself must still be read each time, with a null
    // bookmark.
    for (const Record& record : {Graphic({.bookmark = mark}), Graphic({.flags = kHasBookmark}), empty,
                                 Graphic({.flags = kHasBookmark, .bookmark = Bookmark{.tag = 108}})}) {
        CheckValues(ReadObject(OpenSection({GraphicDefinition()}) + Records{record}),
                    {{L"ReportPartBookmark", nullptr}});
    }
}

TEST_CASE("the suite's report part is given real strings") {
    const auto part = MakeTestObject<MeasuringPartID>();
    // The override has to stand before the page is read, since the part is created during the
    // reading. It hands out the same `part` that the test looks at afterwards.
    const ClassOverride measuring(CLSID_ReportPartID, [&] { return part; });
    ReadGraphic({.flags = kHasBookmark, .bookmark = Bookmark{L"sales.rpt", L"Total", L"/Norway"}});
    // The lengths are those of "Total" and "/Norway": the name is put first, then the data
    // context, and nothing else is put.
    CHECK(part->lengths == std::vector<UINT>{5, 7});
}

TEST_CASE("an object shows the picture of its id in its own report") {
    // Picture ids start anew in each report, and the end mark divides the pictures of the first
    // report from those of the second. For id 1 the later JPEG takes the place of the bitmap,
    // while for id 2 the metafile stays although a bitmap follows it. The last object belongs to
    // the second report, so its id 1 leads to "second" and not to "photo".
    const auto objects =
        ObjectsOf(ReadPage(OpenSection({BlobFieldDefinition(L"{Photo}")}) +
                           Records{BlobField({}, 1), BlobField({}, 1).As(kSecondBlobField), Ole({}, 2), Ole({}, 3),
                                   Report(), OleDefinition(), Ole({}, 1), Image(kDib, 1, "replaced"),
                                   Image(kJpeg, 1, "photo"), Image(kMetafile, 2, "drawing"), Image(kDib, 2, "hidden"),
                                   Image(kDib, 3, ""), kEndOfReportPictures, Image(kDib, 1, "second")}));
    CheckValues(objects,
                {{L"0.FieldName", L"{Photo}"}, {L"0.ImageFormat", 2}, {L"2.ImageFormat", 4}, {L"4.ImageFormat", 1}});
    const auto first = At<ITKVGraphicObjectInstance>(objects, L"0"),
               second = At<ITKVGraphicObjectInstance>(objects, L"1");
    // Two objects with the same picture id share one picture, so the pointers are compared and not
    // just the contents.
    CHECK(GET(first, ImageData).Get() == GET(second, ImageData).Get());
    CHECK_EQ(ContentsOf(GET(first, ImageByteArray)), "photo");
    CHECK_EQ(PictureAt(objects, 2), "drawing");
    // An empty picture counts as a picture without bytes; its object is still there and keeps its
    // index.
    CHECK_EQ(PictureAt(objects, 3), "");
    CHECK_EQ(PictureAt(objects, 4), "second");
}

TEST_CASE("charts and maps have their definition's grid type, and a map without a picture is left out") {
    // The type follows from single bits: 0x02 gives 1, 0x04 gives 2 and 0x08 gives 3. In 0x12 the
    // extra bit 0x10 changes nothing, while 0x06 sets two type bits at once and gives 0.
    const std::pair<BYTE, int> types[] = {{0x12, 1}, {0x04, 2}, {0x08, 3}, {0x06, 0}};
    for (const auto& [flags, type] : types) {
        // No picture has the id 0x7FFF, so the first map drops out. The count is 2 and the second
        // map moves up to index 1.
        CheckValues(
            ObjectsOf(ReadPage(OpenSection({ChartDefinition(flags)}) +
                               Records{Chart({}, 0x7FFE), Map({}, 0x7FFF), Map({}, 0x7FFE), Image(kDib, 0x7FFE, "x")})),
            {{L"Count", 2}, {L"0.AnalysisGridType", type}, {L"1.AnalysisGridType", type}});
    }
}

TEST_CASE("a Flash object has its parameters in pairs, and its movie only when that is embedded") {
    // A pair counts only if both halves are present. "b" has no value and "3" has no name, so both
    // go, while "d" stays because its empty value is still a value. The two lists keep matching
    // indexes that way.
    const Records flash{Flash({}, 1, L"intro.swf", {{L"a", L"1"}, {L"b", nullptr}, {nullptr, L"3"}, {L"d", L""}}),
                        kEndOfReportPictures, Image(kMovie, 1, "movie")};
    const auto embedded = ReadObject<ITKVFlashObjectInstance>(OpenSection({FlashDefinition(true)}) + flash);
    CheckValues(embedded, {{L"IsEmbedded", true}, {L"ImageFormat", 5}, {L"SWFLocation", L"intro.swf"}});
    CHECK_EQ(ContentsOf(GET(embedded, ImageData)), "movie");
    CHECK(StringsOf(GET(embedded, ParamNames)) == Strings{L"a", L"d"});
    CHECK(StringsOf(GET(embedded, ParamValues)) == Strings{L"1", L""});

    // The same movie is in the data each time. It is withheld if the definition says that it is
    // not embedded, is too short to say so, or is not one for Flash.
    for (const Record& definition : {FlashDefinition(false), FlashDefinition(true).Shortest(), GraphicDefinition()}) {
        CheckValues(ReadObject(OpenSection({definition}) + flash), {{L"IsEmbedded", false}, {L"ImageData", nullptr}});
    }
}

}  // namespace
}  // namespace lumora::test::epf
