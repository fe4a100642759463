#include "tests/EPFObjectModel/PageFixtures.h"
#include "tests/grouptree/Groups.h"
#include "tests/support/EtfWriter.h"
#include "tests/support/TestObject.h"

namespace lumora::test::epf {
namespace {

/// A class object that passes each request on to a class's own, and counts how often it is fetched and how many
/// objects it makes.
class Counter : public TestObject<IClassFactory> {
public:
    explicit Counter(REFCLSID clsid) {
        CheckHResult(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, own_.PutVoid()));
    }

    // COM asks the registered object for the interface each time that someone fetches it.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) final {
        if (iid == IID_IClassFactory) ++fetched;
        return TestObject::QueryInterface(iid, out);
    }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) final {
        ++made;
        return own_->CreateInstance(outer, iid, out);
    }
    STDMETHODIMP LockServer(BOOL lock) final { return own_->LockServer(lock); }

    int fetched = 0;
    int made = 0;

private:
    ComPtr<IClassFactory> own_;
};

/// For as long as it lives, the class is served by a counter.
class CountedClass {
public:
    explicit CountedClass(REFCLSID clsid) : counter_(MakeTestObject<Counter>(clsid)) {
        CheckHResult(CoRegisterClassObject(clsid, counter_.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
    }
    CountedClass(const CountedClass&) = delete;
    CountedClass& operator=(const CountedClass&) = delete;
    ~CountedClass() { CoRevokeClassObject(cookie_); }

    /// Fetches and objects made since the last call.
    std::pair<int, int> Take() { return {std::exchange(counter_->fetched, 0), std::exchange(counter_->made, 0)}; }

private:
    ComPtr<Counter> counter_;
    DWORD cookie_ = 0;
};

TEST_CASE("a read fetches the class object of the suite's report parts once, however many it makes") {
    CountedClass parts(CLSID_ReportPartID), bookmarks(CLSID_ReportPartBookmark);
    const Record bookmarked = Graphic({.flags = kHasBookmark, .bookmark = Bookmark{L"sales.rpt", L"Total", L"/"}});
    const auto objects = ObjectsOf(ReadPage(OpenSection({GraphicDefinition()}) + Records(3, bookmarked)));
    CheckValues(objects, {{L"2.ReportPartBookmark.ReportPartID.Name", L"Total"}});
    CHECK(parts.Take() == std::pair(1, 3));
    CHECK(bookmarks.Take() == std::pair(1, 3));
}

TEST_CASE("a read or a copy of a group tree fetches the class object of the nodes' collections once") {
    CountedClass collections(CLSID_GroupTreeNodes);
    Tree tree;
    const EtfWriter records = EtfWriter().Header().Group(L"A", {0}).Group(L"A1", {0, 0}).Group(L"B", {1});
    REQUIRE_OK(Create<ITKVETFFactory>(CLSID_ETFFactory)->GetGroupTree(records.AsVariant(), tree.Put()));
    CHECK(collections.Take() == std::pair(1, 4));

    CHECK(OutlineOf(CloneOf(tree)) == L"A(A1) B");
    CHECK(collections.Take().first == 1);
}

}  // namespace
}  // namespace lumora::test::epf
