#include "tests/page/Samples.h"
#include "tests/support/Bytes.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Subreport = ComPtr<ITKVSubreportObjectInstance>;

constexpr std::string_view kPicture{"\xFF\xD8\0picture\0\x01", 12};

Subreport SubreportOf(const Page& page) {
    const auto subreport = Create<ITKVSubreportObjectInstance>(CLSID_SubreportObjectInstance);
    CheckHResult(subreport->put_SubreportPageObject(page.Get()));
    return subreport;
}

ReportObject Picture() {
    const auto picture = Create<ITKVOleObjectInstance>(CLSID_OleObjectInstance);
    CheckHResult(picture->put_ImageFormat(kvImageFormatJPEG));
    CheckHResult(picture->put_ImageData(NewMemoryStream(kPicture).Get()));
    return picture;
}

ComPtr<ITKVCrossTabObjectInstance> CrossTab() {
    const auto grid = Create<ITKVCrossTabObjectInstance>(CLSID_CrossTabObjectInstance);
    for (const CLSID& area : {CLSID_GridRowInstance, CLSID_GridLabelInstance, CLSID_GridColumnInstance}) {
        CheckHResult(GET(grid, GridAreas)->Add(Create<ITKVGridAreaInstance>(area).Get()));
    }
    CheckHResult(GET(grid, GridLines)->Add(Create<ITKVGridLineInstance>(CLSID_GridLineInstance).Get()));

    const auto text = Create<ITKVTextObjectInstanceInGrid>(CLSID_TextObjectInstanceInGrid);
    CheckHResult(text->put_RowNumber(1));
    CheckHResult(GET(grid, InGridReportObjectInstances)->Add(text.Get()));
    const auto number = Create<ITKVNumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid);
    CheckHResult(number->put_ColumnNumber(2));
    CheckHResult(GET(grid, InGridReportObjectInstances)->Add(number.Get()));
    return grid;
}

ReportObject OlapGrid() {
    const auto heading = Create<ITKVOlapSectHeadObjectInstance>(CLSID_OlapSectHeadObjectInstance);
    const auto title = Create<ITKVReportObjectInstance>(CLSID_TextObjectInstance);
    CheckHResult(GET(heading, InSectHeadObjectInstances)->Add(title.Get()));
    const auto olap = Create<ITKVOlapObjectInstance>(CLSID_OlapObjectInstance);
    CheckHResult(olap->put_SectionHeadingInstance(heading.Get()));
    CheckHResult(olap->put_GridObjectInstance(CrossTab().Get()));
    return olap;
}

Page NestedPage() {
    const Page innermost = PageWith({Picture(), CrossTab()});
    return PageWith({SubreportOf(PageWith({SubreportOf(innermost)})), Picture(), CrossTab(), OlapGrid()});
}

Page PageInside(const Page& page) {
    return GET(ObjectAt<ITKVSubreportObjectInstance>(page, 0), SubreportPageObject);
}

}  // namespace

TEST_CASE("a page with pictures, grids and subreports two deep equals its deep clone and what it saved") {
    // Each copy comes from a page whose pictures nobody has asked for yet.
    const Page loaded = NewPage();
    REQUIRE_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(NestedPage().Get()))));

    for (const Page& copy : {CloneOf(NestedPage()), loaded}) {
        CHECK(Equal(copy, NestedPage()));
        const Page innermost = PageInside(PageInside(copy));
        CHECK(ContentsOf(GET(ObjectAt<ITKVOleObjectInstance>(copy, 1), ImageByteArray)) == kPicture);
        CHECK(ContentsOf(GET(ObjectAt<ITKVOleObjectInstance>(innermost, 0), ImageByteArray)) == kPicture);

        const auto areas = GET(ObjectAt<ITKVCrossTabObjectInstance>(innermost, 1), GridAreas);
        CHECK_OK(ItemAt(areas, 2)->put_Width(5));
        CHECK_FALSE(Equal(copy, NestedPage()));
    }
}

TEST_CASE("a subreport without a page clones, saves and loads, but fails to hand out a page and to compare") {
    const Subreport empty = SubreportOf(nullptr);
    const Subreport loaded = SubreportOf(NewPage());
    CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(empty.Get())));

    VARIANT_BOOL equal;
    for (const Subreport& subreport : {empty, CloneOf(empty), loaded}) {
        auto* page = reinterpret_cast<ITKVPageObjectInstance*>(1);
        CHECK_HR(subreport->get_SubreportPageObject(&page), E_FAIL);
        CHECK(page == nullptr);
        CHECK_HR(subreport->Equals(SubreportOf(NewPage()).Get(), &equal), E_FAIL);
    }
    CHECK_HR(SubreportOf(NewPage())->Equals(empty.Get(), &equal), E_FAIL);
}

}  // namespace lumora::test
