/*
 * Checks how a section heading and a cross-tab object create and replace their collections. Each
 * state is read from the saved XML, where a collection that exists has an xsi:type and one that
 * does not leaves an element without attributes.
 */
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {

TEST_CASE("a grid's getter makes no collection for a null out pointer, and a new one after a put of null") {
    const auto heading = Create<ITKVOlapSectHeadObjectInstance>(CLSID_OlapSectHeadObjectInstance);
    CHECK_HR(heading->get_InSectHeadObjectInstances(nullptr), E_POINTER);
    CHECK(Attributes(Child(SaveToElement(heading.Get()), L"InSectHeadObjectInstances")) == L"");

    const auto grid = Create<ITKVCrossTabObjectInstance>(CLSID_CrossTabObjectInstance);
    CHECK_HR(grid->get_GridAreas(nullptr), E_POINTER);
    CHECK_HR(grid->get_GridLines(nullptr), E_POINTER);
    CHECK_HR(grid->get_InGridReportObjectInstances(nullptr), E_POINTER);
    for (const wchar_t* collection : {L"GridAreas", L"GridLines", L"InGridReportObjectInstances"}) {
        CHECK(Attributes(Child(SaveToElement(grid.Get()), collection)) == L"");
    }

    // The added entry tells the two collections apart: a count of 0 after the put of null can only
    // come from a new one.
    CHECK_OK(GET(grid, GridAreas)->Add(nullptr));
    CHECK_OK(grid->put_GridAreas(nullptr));
    CHECK(GET(GET(grid, GridAreas), Count) == 0);
    CHECK(Attribute(Child(SaveToElement(grid.Get()), L"GridAreas"), L"xsi:type") ==
          L"KorvelReports12.GridAreaInstances");
}

}  // namespace lumora::test
