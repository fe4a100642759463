// The stand-in encodes all reads of one width alike, and the suite's reader need not. So only these tests tell a
// `Word` from a `UInt16`, or a record that is skipped from one that is left alone.

#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/EPFObjectModel/ReaderSpy.h"
#include "tests/support/EtfWriter.h"
#include "tests/support/SamplePage.h"

namespace lumora::test::epf {
namespace {

struct Format {
    std::vector<WORD> tags;
    std::string operations;
};

/// A tag that is not listed must have seen no operation.
void CheckOperations(const ReaderSpy& spy, std::initializer_list<Format> formats) {
    auto unchecked = spy.operations;
    for (const Format& format : formats) {
        for (const WORD tag : format.tags) {
            CHECK_MESSAGE(unchecked[tag] == format.operations, "tag ", tag);
            unchecked.erase(tag);
        }
    }
    for (const auto& [tag, operations] : unchecked) FAIL_CHECK("tag ", tag, " saw ", operations);
}

constexpr char kViewContext[] = "String String Word String DWord String String DWord DWord";
constexpr char kDebugInformation[] = "Word DWord String UInt32";

TEST_CASE("each EPF record is read with the operations of its format") {
    const auto definition = [](const std::string& own) { return "Point Size Rect " + own + "String String"; };
    const auto object = [](const std::string& beforeToolTip, const std::string& afterLink) {
        return "Byte Word Word Word Point Size " + beforeToolTip + "String String " + afterLink +
               "Embedded String String String";
    };
    const std::string numericTexts = "String String String String String String String String String String ";

    ReaderSpy spy;
    ReadPage(Records{118} + SamplePage());
    const auto formats = {
        Format{{1, 2, 4, 6, 7, 8, 10, 12, 17, 18, 19, 20, 22, 23, 24, 25, 31, 33, 57, 70, 74, 75, 77, 89, 90}, "Skip"},
        {{16, 29, 47, 50, 60, 71, 86, 114, 115, 116, 117, 118}, "Skip"},
        {{3, 5}, "Word Word"},
        {{9}, "Size Rect DWord DWord Byte Word Size"},
        {{13}, "UInt32 String String Byte Byte UInt32 Measure Measure UInt32 UInt32 UInt32 Byte UInt32"},
        {{14}, "Byte Enum Word Int16 UInt32"},
        {{15},
         "Enum Enum Enum Enum Byte UInt32 UInt32 Measure Enum Enum Measure Measure Measure Measure Measure "
         "Measure Measure UInt32"},
        {{21}, "DWord DWord DWord Int32"},
        {{26}, definition("String Enum Byte ")},
        {{27, 28, 39, 45, 84}, definition("")},
        {{30}, "Enum Measure Measure Measure Enum UInt32 Int32 Byte"},
        {{32}, "DWord"},
        {{34}, "DWord Enum"},
        {{35}, "Word String DWord Byte Word Byte Byte"},
        {{36}, "Word"},
        {{38}, definition("Byte UInt32 Word Word ")},
        {{40, 78}, definition("Byte ")},
        {{41, 42}, definition("String ")},
        {{43, 44}, "Point Size Rect Byte String"},
        {{46}, "Point Size UInt32 Byte Word Word Word Word Byte Word Word"},
        {{48}, object("Word Word UInt16 Byte " + numericTexts + "String ", "Double ")},
        {{49}, object("Word Word ", "Measure Byte String ")},
        {{51}, object("Word Word ", "Measure Byte ")},
        {{52}, object("", "Point Size ")},
        {{54, 55}, "Point Size UInt32 Word Byte"},
        {{56}, "Point Size UInt32 Word Word Word Word Byte"},
        {{58}, object("Word Word UInt16 Byte String Word Word ", "")},
        {{59, 61}, object("Word Word Word Word ", "Measure Byte ")},
        {{62, 85}, object("", "")},
        {{63, 64, 65, 79}, object("Word ", "")},
        {{66}, object("Word Word ", "String ")},
        {{67}, "Point Point Word Word Word"},
        {{68}, "Point Point Word Word Word Byte"},
        {{69}, object("Word ", "Int16 ")},
        {{72, 73, 106, 113}, "Word Bytes"},
        {{76}, "Word DWord DWord String String"},
        {{80}, object("Word String String ", "")},
        {{81}, "String String String UInt16 UInt16 UInt16 UInt16 Byte"},
        {{82}, "Byte Int16"},
        {{83}, "Point Size String"},
        {{87}, "Enum UInt32"},
        {{88}, "Point Point Word"},
        {{91, 93}, "String"},
        {{92}, "Int16 UInt32"},
        {{94}, kViewContext},
        {{95}, "Enum Measure Word DWord Word Word Word"},
        {{105}, kDebugInformation},
        {{109}, definition("") + " Byte"},
        {{112}, object("Word ", "Word String Word String String ")},
    };
    CheckOperations(spy, formats);
}

TEST_CASE("each type of a field's value is read with its own operation") {
    const std::pair<DWORD, std::string> cases[] = {
        {0, "Int8"},   {1, "UInt8"}, {2, "Int16"}, {3, "UInt16"}, {4, "Int32"},   {5, "UInt32"},    {6, "Double"},
        {7, "Double"}, {8, "Byte"},  {9, "Date"},  {10, "Time"},  {11, "String"}, {15, "DateTime"},
    };
    for (const auto& [type, operation] : cases) {
        ReaderSpy spy;
        const Record field = Field({}, {.value = RecordWriter().Double(0)});
        ReadPage(OpenSection({FieldDefinition(L"f", type)}) + Records{field});
        CHECK_MESSAGE(spy.operations[field.tag].ends_with(" " + operation), "type ", type);
    }
}

TEST_CASE("each ETF record is read with the operations of its format") {
    EtfWriter records = EtfWriter().Header().NodeFlags(0).Member(L"A", {0}, 0).EndOfNodeFlags();
    records.ViewContext(L"Sales").DebugInformation(L"noon").Add(399).Add(406).Add(EtfWriter::kEnd);

    ReaderSpy spy;
    ComPtr<ITKVGroupTree> tree;
    REQUIRE_OK(Create<ITKVETFFactory>(CLSID_ETFFactory)->GetGroupTree(records.AsVariant(), tree.Put()));
    CheckOperations(spy, {{{400}, "Word UInt32 DWord"},
                          {{401}, "Word String DWord DWord Word DWord"},
                          {{402}, "Word Byte"},
                          {{399, 403, 406}, "Skip"},
                          {{404}, kViewContext},
                          {{405}, kDebugInformation}});
}

TEST_CASE("the reader's failure is the call's, except in an image and in a group's path and name") {
    const struct {
        Record record;
        const char* failing;
        HRESULT result;
    } cases[] = {
        {Page(), "Rect", STG_E_READFAULT},        {SectionName(L"Details"), "String", STG_E_READFAULT},
        {kEndOfSection, "Skip", STG_E_READFAULT}, {Image(kDib, 1, "bits"), "Bytes", E_FAIL},
        {Group({1}, L"Norway"), "DWord", E_FAIL}, {Group({1}, L"Norway"), "String", E_FAIL},
    };
    for (const auto& [record, failing, result] : cases) {
        ReaderSpy spy;
        spy.failing = failing;
        PagePtr page;
        CHECK_HR(NewFactory()->GetPageObject(Encode({Report(), record}).AsVariant(), page.Put()), result);
        CHECK_NE(TakeErrorDescription().find(L"record 2 (tag " + std::to_wstring(record.tag)), std::wstring::npos);
    }
}

}  // namespace
}  // namespace lumora::test::epf
