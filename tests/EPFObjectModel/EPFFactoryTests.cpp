#include <set>

#include "idl/TSLVReader.h"
#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/EPFObjectModel/ReaderSpy.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/ClassOverride.h"
#include "tests/support/PersistContext.h"
#include "tests/support/SamplePage.h"
#include "tests/support/Xml.h"

namespace lumora::test::epf {
namespace {

HRESULT ResultOf(const VARIANT& data, const ComPtr<ITKVEPFFactory>& factory = NewFactory()) {
    PagePtr page;
    const HRESULT result = factory->GetPageObject(data, page.Put());
    CHECK_EQ(bool(page), SUCCEEDED(result));
    return result;
}

VARIANT Holding(VARTYPE type, void* pointer) {
    VARIANT value{};
    value.vt = type;
    value.byref = pointer;
    return value;
}

ClassOverride::Maker Unavailable() {
    return []() -> ComPtr<IUnknown> { RaiseError(E_ACCESSDENIED); };
}

/// A page with one OLE object whose definition is the second, or the first while second graphics are suppressed.
Records OlePage() {
    return OpenSection({GraphicDefinition({.objectName = L"graphic"}).As(kSecondGraphicDefinition),
                        OleDefinition({.objectName = L"ole"})}) +
           Records{Graphic(), Ole({}, 1), Image(kDib, 1, "bits")};
}

void CheckSuppressed(const ComPtr<ITKVEPFFactory>& factory, bool graphics, bool ole) {
    CheckValues(ObjectsOf(ReadPage(OlePage(), factory)),
                {{L"0.ReportObjectName", graphics ? L"ole" : L"graphic"}, {L"Count", ole ? 1 : 2}});
}

TEST_CASE("EPF data is a vector of bytes, by value or by reference, and nothing else") {
    Variant data = Encode({Page()}).AsVariant();
    VARIANT reference = Holding(VT_BYREF | VT_ARRAY | VT_UI1, &data.parray);
    for (const VARIANT& good : {VARIANT(data), reference, Holding(VT_BYREF | VT_VARIANT, &data),
                                Holding(VT_BYREF | VT_VARIANT, &reference)}) {
        CHECK_OK(ResultOf(good));
    }

    SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
    const OwnedSafeArray square(SafeArrayCreate(VT_UI1, 2, bounds)), longs(SafeArrayCreate(VT_I4, 1, bounds));
    VARIANT loop = Holding(VT_BYREF | VT_VARIANT, &loop);
    for (const VARIANT& bad : {VARIANT{}, Holding(VT_I4, data.parray), Holding(VT_ARRAY | VT_UI1, nullptr),
                               Holding(VT_ARRAY | VT_UI1, square.get()), Holding(VT_ARRAY | VT_I4, longs.get()),
                               Holding(VT_ARRAY | VT_UI1, longs.get()), Holding(VT_BYREF | VT_ARRAY | VT_UI1, nullptr),
                               Holding(VT_BYREF | VT_VARIANT, nullptr), loop}) {
        CHECK_HR(ResultOf(bad), E_INVALIDARG);
        CHECK_FALSE(TakeErrorDescription().empty());
    }
    CHECK_HR(NewFactory()->GetPageObject(data, nullptr), E_POINTER);
}

TEST_CASE("data without a page fails, and nothing is read after the end record") {
    CHECK_EQ(FailureOf({}), L"Build Page Object failed - page is empty");
    CHECK_EQ(FailureOf({Report(), kEndOfData, Page()}), L"Build Page Object failed - page is empty");
    CHECK_OK(ResultOf(Encode({Page(), kEndOfData}).Byte(1).AsVariant()));
    CHECK_HR(ResultOf(Encode({Page()}).Byte(1).AsVariant()), E_FAIL);
}

TEST_CASE("records without meaning are passed over, whatever they hold") {
    Records records;
    for (const WORD tag : {1, 37, 90, 104, 107, 118, 400, 65535}) records.push_back(Page({.width = 1}).As(tag));
    CheckValues(ReadPage(records + Records{Page({.width = 2})}), {{L"PageWidth", 2}});
}

TEST_CASE("the sample page uses every tag and has an object of every class") {
    std::set<WORD> tags;
    for (const Record& record : SamplePage()) tags.insert(record.tag);
    CHECK_EQ(tags.size(), 118);
    CHECK_EQ(*tags.rbegin(), 117);

    const PagePtr page = ReadPage(SamplePage());
    std::wstring classes;
    for (LONG section = 0; section < 3; ++section) {
        const auto objects = ObjectsOf(page, section);
        for (LONG index = 0; index < GET(objects, Count); ++index) {
            const auto object = ItemAt(objects, index);
            const std::wstring name = GET(object, ClassName);
            INFO(name);
            classes += name.substr(name.find(L'.') + 1, name.find(L"Object") - name.find(L'.') - 1) + L" ";
            CheckValues(
                object,
                {{L"ToolTipText", L"Tip"}, {L"HyperLink", L"#top"}, {L"ReportPartBookmark.ReportURI", L"sales.rpt"}});
        }
    }
    CHECK_EQ(classes,
             L"Field NumericField Text Text StringField BlobField Chart Map BlobField BlobField Ole Flash "
             L"CrossTab Olap Subreport OnDemandSubreport ");
}

TEST_CASE("a record may end before each optional field and nowhere else") {
    const Records sample = SamplePage();
    const auto factory = NewFactory();
    std::set<WORD> tried;
    for (size_t index = 0; index < sample.size(); ++index) {
        const Record& whole = sample[index];
        if (!tried.insert(whole.tag).second) continue;
        const RecordWriter before = Encode(Records(sample.begin(), sample.begin() + index));
        const std::wstring place =
            L"record " + std::to_wstring(index + 1) + L" (tag " + std::to_wstring(whole.tag) + L")";

        for (size_t size = 0; size < whole.values.Bytes().size(); ++size) {
            INFO("tag ", whole.tag, " with ", size, " bytes");
            const RecordWriter cut = RecordWriter().Raw(whole.values.Bytes().data(), size);
            // The cut header that follows ends the read before anything is built.
            CHECK_HR(ResultOf(RecordWriter(before).Record(whole.tag, cut).Byte(0).AsVariant(), factory), E_FAIL);
            const bool refused = TakeErrorDescription().find(place) != std::wstring::npos;
            CHECK_NE(refused, std::ranges::count(whole.earlyEnds, size) > 0);
        }
    }
    CHECK(Equal(ReadPage(sample, factory), ReadPage(sample)));
}

TEST_CASE("a record is refused without its owner or a record that it names") {
    const Records field = OpenSection({FieldDefinition(L"f", 4)});
    const Records text = OpenSection({TextDefinition()}) + Records{Text().As(kTextWithParagraphs)};
    const Records grid = OpenSection({GridDefinition()}) + Records{Grid()};
    const struct {
        Records before;
        Records refused;
        const wchar_t* reason;
    } cases[] = {
        {{},
         {TextDefinition(), Group({}, L""), SectionName(L""), Image(kDib, 1, ""), Image(kMovie, 1, "")},
         L"belongs to no report"},
        {{ObjectFormat(), Page(), Section()}, {Graphic(), Line()}, L"belongs to no report"},
        {{Report(), kEndOfReportPictures}, {Image(kJpeg, 1, ""), Image(kMetafile, 1, "")}, L"belongs to no report"},
        {{Report(), kEndOfReportMovies}, {Image(kMovie, 1, "")}, L"belongs to no report"},
        {{}, {StringFormat(0, 0, 0)}, L"belongs to no field format"},
        {{Report()}, {Section(), Line(), DrawnBox(), PlaceHolder({}, L"")}, L"belongs to no page"},
        {field + Records{kEndOfSection}, {Field(), Text(), Map({}, 0x7FFF), SectionHead()}, L"belongs to no section"},
        {grid + Records{kEndOfGrid},
         {GridRow({}, 0, 0), GridColumn({}, 0, 0), GridLabel({}, 0, {}, {}), GridLine({}, 0)},
         L"belongs to no grid"},
        {text + Records{Paragraph(), kEndOfText}, {Paragraph(), TextLine()}, L"belongs to no text"},
        {text + Records{kEndOfTextDefinition}, {Paragraph()}, L"belongs to no text"},
        {text + Records{kEndOfTextInGrid}, {Paragraph()}, L"belongs to no text"},
        {field + Records{Text(), Text({}, {.cell = Cell{}}), TextDefinition()}, {Paragraph()}, L"belongs to no text"},
        {text, {TextLine(), TabStop(0, 0), Run(L"")}, L"belongs to no paragraph"},
        {text + Records{Paragraph()}, {TabUnit(), Run(L""), TabRun()}, L"belongs to no line of text"},
        {field, {Field({.definition = 1}), Line({.definition = 1})}, L"names an unknown definition"},
        {field + Records{Report()}, {Field()}, L"names an unknown definition"},
        {field, {Field({.format = 1}), Line({.format = 1})}, L"names an unknown object format"},
        {field, {Line(), DrawnBox()}, L"names an unknown adornment"},
        {field, {Field({}, {.fieldFormat = 1})}, L"names an unknown field format"},
        {{StyleSheet(L"")}, {ObjectFormat({.styleSheet = 1}), SectionOptions(1)}, L"names an unknown style sheet"},
        {field, {Section({.options = 0})}, L"names unknown section options"},
        {field + Records{SectionOptions()},
         {Section({.kind = kGroupFooter}), Section({.options = 0, .unusedGroup = 0}),
          Section({.options = 0, .laterGroup = 0})},
         L"names an unknown group"},
        {grid, {GridLine({}, 0)}, L"names an unknown grid line"},
        {grid, {Field(), Field({}, {.cell = Cell{}})}, L"names a definition that is no field's"},
        {text,
         {Text({}, {.value = RecordWriter().DWord(1)})},
         L"has a value but names a definition that is no field's"},
        {grid, {Text({}, {.cell = Cell{}})}, L"names a definition that is no text's or field's"},
        {field + Records{Image(kDib, 1, "")},
         {Chart({}, 1), Map({}, 1)},
         L"names a definition that is no chart's or map's"},
        {field + Records{Image(kDib, 1, "")}, {BlobField({}, 1)}, L"names a definition that is no blob field's"},
        {field + Records{Image(kMovie, 1, "")}, {Ole({}, 1)}, L"names an unknown picture"},
        {OpenSection({FlashDefinition(true)}) + Records{Image(kDib, 1, "")}, {Flash({}, 1)}, L"names an unknown movie"},
        {field, {Subreport({}, 0), Subreport({}, 0xFFFF)}, L"names an unknown page"},
    };
    for (const auto& [before, refused, reason] : cases) {
        for (const Record& record : refused) CheckRefused(before + Records{record}, before.size() + 1, reason);
    }
}

TEST_CASE("a record that does not fit into memory is refused") {
    const Variant data = Encode({Page(), Report(), Group(std::vector<DWORD>(9000), L"")}).AsVariant();
    const auto factory = NewFactory();
    REQUIRE_OK(ResultOf(data, factory));

    AllocationWatch watch;
    std::set<HRESULT> results;
    for (size_t granted = 0;; ++granted) {
        watch.Refuse(granted, 1);
        const HRESULT result = ResultOf(data, factory);
        if (!watch.StopRefusing()) break;
        if (TakeErrorDescription().ends_with(L"record 3 (tag 76) does not fit into memory")) results.insert(result);
    }
    CHECK(results == std::set{E_FAIL});
}

TEST_CASE("suppression carries over to later pages, but not from a read that failed") {
    const auto factory = NewFactory();
    FailureOf({kSuppressSecondGraphics, kSuppressOle, Section()}, factory);
    CheckSuppressed(factory, false, false);

    ReadPage({Page(), kSuppressOle}, factory);
    CheckSuppressed(factory, false, true);
    ReadPage({Page(), kAllowOle, kSuppressSecondGraphics}, factory);
    CheckSuppressed(factory, true, false);

    FailureOf({kAllowSecondGraphics}, factory);
    CheckSuppressed(factory, true, false);
    ReadPage({Page(), kAllowSecondGraphics}, factory);
    CheckSuppressed(factory, false, false);
}

TEST_CASE("a class of the suite that cannot be had is named in the error") {
    const Variant data = Encode(SamplePage()).AsVariant();
    for (const auto& [clsid, name] : {std::pair(CLSID_TSLVReader, L" - TSLV"),
                                      {CLSID_ReportPartID, L" - ReportPartID"},
                                      {CLSID_ReportPartBookmark, L" - ReportPartBookmark"}}) {
        const ClassOverride unavailable(clsid, Unavailable());
        CHECK_HR(ResultOf(data), E_ACCESSDENIED);
        CHECK(TakeErrorDescription().ends_with(name));
    }
}

TEST_CASE("without the class object of the field format only pages with fields fail") {
    const auto factory = NewFactory();
    const Records section = OpenSection({FieldDefinition(L"f", 4)});
    DWORD cookie = 0;
    REQUIRE_OK(CoRegisterClassObject(CLSID_FieldFormat, MakeTestObject<TestObject<IUnknown>>().Get(),
                                     CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
    CHECK_EQ(FailureOf(section + Records{Field()}, factory), L"FieldFormat class factory not found");
    CHECK(ReadPage(section, factory));
    CoRevokeClassObject(cookie);
    CHECK(ReadPage(section + Records{Field()}, factory));
}

TEST_CASE("a factory keeps its reader, but neither the data nor anything of the page") {
    ReaderSpy spy;
    const auto factory = NewFactory();
    const auto bytes = Create<ITKVByteArray>(CLSID_ByteArray);
    const ClassOverride watched(CLSID_ByteArray, [&] { return bytes; });
    const auto referencesTo = [](IUnknown* object) { return object->AddRef(), object->Release(); };
    const ULONG before = referencesTo(bytes.Get());

    const auto font = At(ObjectsOf(ReadPage(SamplePage(), factory)), L"0.FontColor");
    CHECK_EQ(referencesTo(bytes.Get()), before);
    CHECK_EQ(referencesTo(font.Get()), 1);
    FailureOf({Section()}, factory);
    CHECK_EQ(referencesTo(bytes.Get()), before);
    CHECK_EQ(spy.readersMade, 1);
}

TEST_CASE("a page from the reader equals its clones and what its XML loads as") {
    const PagePtr page = ReadPage(SamplePage());
    const PagePtr deep = CloneOf(page), shallow = CloneOf(page, false);
    const auto loaded = Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
    REQUIRE_OK(
        LoadFromElement(loaded.Get(), Reparse(SaveToElement(page.Get(), NewContext(0).Get())), NewContext(0).Get()));

    for (const PagePtr& copy : {deep, shallow, loaded}) {
        CHECK(Equal(page, copy));
        CHECK(Equal(copy, page));
    }
    CHECK_OK(At<ITKVFieldObjectInstance>(ObjectsOf(deep), L"0")->put_RawData(Variant(Bstr(L"Fjord Fish"))));
    CHECK_FALSE(Equal(page, deep));
}

}  // namespace
}  // namespace lumora::test::epf
