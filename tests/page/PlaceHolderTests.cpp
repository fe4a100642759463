// No host can make a placeholder, so its class is built into this program, as into a module that does not list it.

#include "lumora/core/ComModule.h"
#include "lumora/page/PlaceHolderObjectInstance.h"
#include "tests/support/ClassTable.h"
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

// The class table is empty, so this module offers no class objects. The module is built on the
// first call, and later calls return the same one.
lumora::ComModule& lumora::TheModule() noexcept {
    static ComModule withoutClassObjects({});
    return withoutClassObjects;
}

namespace lumora::test {
namespace {

using PlaceHolder = ComPtr<ITKVPlaceHolderObjectInstance>;

}  // namespace

TEST_CASE("a placeholder has no class object and an empty class name") {
    ComPtr<IClassFactory> factory;
    CHECK_HR(LumoraServer().GetClassObject(CLSID_PlaceHolderObjectInstance, IID_IClassFactory, factory.PutVoid()),
             CLASS_E_CLASSNOTAVAILABLE);

    // With no class object to ask, the tests call the creating function directly instead of going
    // through Create and a class identifier.
    const PlaceHolder holder = CreatePlaceHolderObjectInstance();
    CHECK(GET(holder, ClassName) == L"");
    CHECK(CALL(Query<IXmlPersistable>(holder), GetPersistClassName) == L"");
}

TEST_CASE("a placeholder lists its interfaces, and is no report object") {
    const PlaceHolder holder = CreatePlaceHolderObjectInstance();
    ULONG count = 0;
    IID* ids = nullptr;
    REQUIRE_OK(Query<IXmlPersistable>(holder)->GetInterfaceIds(&count, &ids));
    // The array belongs to the caller, so it is copied before CoTaskMemFree releases it. Comparing
    // vectors checks the order of the identifiers as well as their presence.
    const std::vector<IID> table(ids, ids + count);
    CoTaskMemFree(ids);
    CHECK(table == PersistentTable({IID_ITKVPlaceHolderObjectInstance, IID_ITKVPlaceHolderObjectInstanceEx}));
}

TEST_CASE("a placeholder clones, compares, saves and loads its rectangle and its borrowed tool tip") {
    const PlaceHolder holder = CreatePlaceHolderObjectInstance();
    CHECK(GET(holder, ToolTipText) == L"<null>");
    // Four different values, so that two swapped fields would show in the comparison.
    CHECK_OK(holder->put_OffsetX(1));
    CHECK_OK(holder->put_OffsetY(2));
    CHECK_OK(holder->put_Width(3));
    CHECK_OK(holder->put_Height(4));
    CHECK_OK(Query<ITKVPlaceHolderObjectInstanceEx>(holder)->setToolTipText(L"Reserved"));

    // The values travel from the holder to a clone, into an element and on to a new placeholder,
    // so the one comparison with the holder covers every step.
    const PlaceHolder clone = CloneOf(holder);
    const Element saved = SaveToElement(clone.Get());
    CHECK(ChildNames(saved) == L"OffsetX OffsetY Width Height ToolTipText");
    const PlaceHolder loaded = CreatePlaceHolderObjectInstance();
    CHECK_OK(LoadFromElement(loaded.Get(), saved));
    CHECK(Equal(loaded, holder));
    CHECK(GET(loaded, ToolTipText) == L"Reserved");

    // A single changed field must break equality, which shows that the comparison above could have
    // failed.
    CHECK_OK(loaded->put_Height(5));
    CHECK_FALSE(Equal(loaded, holder));
}

}  // namespace lumora::test
