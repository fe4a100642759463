/*
 * Proves that the watch counts live blocks correctly, which a leak check relies on.
 */
#include "brix_util/TaskMemory.h"
#include "idl/Persistence.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/Objects.h"

namespace lumora::test {

TEST_CASE("the allocation watch sees objects, and the texts and lists that they hand out, until they are freed") {
    const auto create = [] { return SuiteServer().Create<IStringCollection>(CLSID_StringCollection); };
    // What the server allocates once, on first use, is taken before the watch starts and does not
    // count.
    create();

    const AllocationWatch watch;
    auto strings = create();
    CHECK(watch.LiveBlocks() == 1);

    Bstr text;
    CHECK_OK(strings->get_ClassName(text.Put()));
    ULONG count = 0;
    IID* ids = nullptr;
    CHECK_OK(Query<IXmlPersistable>(strings)->GetInterfaceIds(&count, &ids));
    TaskMemory<IID> list(ids);
    strings = nullptr;
    // The object is gone; its text and id list remain.
    CHECK(watch.LiveBlocks() == 2);

    text = Bstr();
    list.reset();
    CHECK(watch.LiveBlocks() == 0);
}

}  // namespace lumora::test
