/*
 * Composes two sets of sample data out of the records of the test writers. For the page data,
 * `Design` supplies the formats and definitions, `Header`, `Sale` and `Summary` each supply one
 * section up to its end record, and `RenderSalesPage` joins the lists and encodes them. The order
 * of the records carries meaning, since they refer to each other by position. The group data comes
 * from one chain of calls on `EtfWriter`.
 */
#include "examples/host/SalesReport.h"

#include "idl/LumoraLib.h"
#include "tests/support/EpfWriter.h"
#include "tests/support/EtfWriter.h"

namespace lumora::example {
namespace {

using namespace test::epf;
using test::RecordWriter;

// Records name each other by their place in these two lists.
enum Definition : WORD { kTitle, kLogo, kCustomer, kAmount, kQuarters, kReturns };
enum SectionNames : WORD { kHeader, kSale, kSummary };

// The six definitions have to stand in the order of `Definition`, from the title at 0 to the
// returns at 5, and the three names in the order of `SectionNames`. A new one in the middle shifts
// those after it, so the enumeration must change with it. The report comes before the definitions
// because they attach to the last report read.
Records Design() {
    return {
        FontColor(),
        ObjectFormat(),
        kFieldFormat,
        Report(),
        TextDefinition({.objectName = L"Title"}),
        BlobFieldDefinition(L"{Company.Logo}", {.objectName = L"Logo"}),
        FieldDefinition(L"{Customer.Name}", kvFieldValueTypeString, 0x01, {.objectName = L"Customer"}),
        FieldDefinition(L"{Order.Amount}", kvFieldValueTypeCurrency, 0x01, {.objectName = L"Amount"}),
        GridDefinition({.objectName = L"Quarters"}),
        SubreportDefinition(L"Returns", {.objectName = L"Returns"}),
        SectionName(L"Header"),
        SectionName(L"Sale"),
        SectionName(L"Summary"),
    };
}

// The name serves both as the text that is shown and as the field's value.
Record Customer(String name) {
    return Field({.definition = kCustomer, .at = Box{0, 0, 3000, 300}},
                 {.strings = {name}, .value = RecordWriter().String(name), .font = 0});
}

// `shown` must start with a number, because `std::stod` throws otherwise; "840.50" is stored as
// the double 840.5. A cell is passed only for an amount inside the cross-tab.
Record Amount(String shown, Box at, std::optional<Cell> cell = {}) {
    std::vector<String> decorations(10);
    decorations.front() = L"$";
    return Field({.definition = kAmount, .at = at}, {.strings = {shown},
                                                     .value = RecordWriter().Double(std::stod(shown)),
                                                     .numericTexts = decorations,
                                                     .font = 0,
                                                     .cell = cell});
}

Records Header() {
    // A bitmap of 32 bits with BI_RGB has no colour table, so its pixels follow the 40-byte header
    // at once. The one colour entry of BITMAPINFO therefore serves as the single white pixel, 44
    // bytes in all.
    const BITMAPINFO onePixel{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {{0xFF, 0xFF, 0xFF, 0}}};
    return {
        Image(kDib, 1, {reinterpret_cast<const char*>(&onePixel), sizeof onePixel}),
        Section({.at = {0, 0, 9000, 900}, .kind = kReportHeader, .name = kHeader}),
        Text({.definition = kTitle, .at = Box{0, 0, 6000, 600}}).As(kTextWithParagraphs),
        Paragraph(),
        TextLine(400),
        Run(L"Sales in Norway"),
        kEndOfText,
        BlobField({.definition = kLogo, .at = Box{8100, 0, 900, 900}}, 1),
        kEndOfSection,
    };
}

// `top` places the section on the page, while the objects keep positions relative to the section.
// That is why both fields stay at 0 from its top in each sale.
Records Sale(LONG top, String customer, String amount) {
    return {
        Section({.at = {0, top, 9000, 300}, .name = kSale}),
        Customer(customer),
        Amount(amount, {3000, 0, 1500, 300}),
        kEndOfSection,
    };
}

// The section starts at 1800, where the header's 900 and three sales of 300 end. The second cell's
// 1015.75 is 840.50 and 175.25 together. The subreport's last argument, 0, names the first page
// after the main one.
Records Summary() {
    return {
        Section({.at = {0, 1800, 9000, 900}, .kind = kReportFooter, .name = kSummary}),
        Grid({.definition = kQuarters, .at = Box{0, 0, 3000, 300}}),
        GridRow({0, 0, 3000, 300}, 0xFFFFFF, 0),
        Amount(L"1250.00", {0, 0, 1500, 300}, Cell{0, 0}),
        Amount(L"1015.75", {1500, 0, 1500, 300}, Cell{0, 1}),
        kEndOfGrid,
        Subreport({.definition = kReturns, .at = Box{0, 600, 9000, 300}}, 0),
        kEndOfSection,
    };
}

}  // namespace

Variant RenderSalesPage() {
    const Records page = Records{Page({.width = 11906, .height = 16838, .number = 1, .lastNumber = 1})} + Header() +
                         Sale(900, L"Fjord Foods", L"1250.00") + Sale(1200, L"Bergen Bikes", L"840.50") +
                         Sale(1500, L"Oslo Optics", L"175.25") + Summary();
    // Has to be encoded right after the main page to be the subreports' page 0. Its 9000 by 300
    // match both the box of the subreport and the one sale inside.
    const Records returns = Records{Page({.width = 9000, .height = 300, .number = 1, .lastNumber = 1})} +
                            Sale(0, L"Bergen Bikes", L"40.50");
    return Encode(Design() + page + returns).AsVariant();
}

Variant RenderSalesGroups() {
    // The braces give a group's path from the top: {0, 1} is the second child of the first group.
    // The counts must agree with the groups that follow: two at the top, two under Europe and one
    // under Asia.
    return test::EtfWriter()
        .Header(2)
        .Group(L"Europe", {0}, 2)
        .Group(L"France", {0, 0})
        .Group(L"Norway", {0, 1})
        .Group(L"Asia", {1}, 1)
        .Group(L"Japan", {1, 0})
        .AsVariant();
}

}  // namespace lumora::example
