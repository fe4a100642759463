/*
 * Checks what keeps the server DLL loaded: class objects, the objects made through them, and the
 * locks that a host takes. Where a lock matters, a test lets go of what it holds and asks through
 * `IsLocked`. The answer is for the whole DLL, so an object still alive from elsewhere would fail
 * these tests as well. The last test works on a lock counter of its own, without the server.
 */
#include <functional>

#include "lumora/server/SecondaryLockCount.h"
#include "tests/support/Objects.h"
#include "tests/support/TestObject.h"

namespace lumora::test {
namespace {

bool IsLocked() {
    return LumoraServer().CanUnloadNow() == S_FALSE;
}

/// A host's object, which notes at its end whether the server is still locked.
class Witness : public TestDual<ITKVCursor> {
public:
    // The flag must outlive the witness, whose destructor writes to it.
    explicit Witness(bool* lockedAtEnd) : lockedAtEnd_(lockedAtEnd) {}
    ~Witness() { *lockedAtEnd_ = IsLocked(); }

private:
    bool* lockedAtEnd_;
};

}  // namespace

TEST_CASE("a class has one class object, and a class that hosts cannot create has none") {
    const Server& server = LumoraServer();
    const auto factory = server.ClassObject(CLSID_RuntimeBorder);
    // `factory` is still held here, so an equal address means the same object and not a new one in
    // the same place.
    CHECK(server.ClassObject(CLSID_RuntimeBorder).Get() == factory.Get());
    CHECK(server.ClassObject(CLSID_Toolbar).Get() != factory.Get());

    const struct {
        CLSID clsid;
        IID iid;
        HRESULT result;
    } refusals[] = {
        {CLSID_PlaceHolderObjectInstance, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {CLSID_PageObjectFactory, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {CLSID_ExtendedErrorInfo, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {CLSID_RuntimeBorder, IID_IDispatch, E_NOINTERFACE},
    };
    for (const auto& [clsid, iid, result] : refusals) {
        // Starts as its own address, which is not null, so the check below shows that the refusal
        // has cleared it.
        void* out = &out;
        CHECK_HR(server.GetClassObject(clsid, iid, &out), result);
        CHECK_FALSE(out);
    }
    CHECK_HR(server.GetClassObject(CLSID_RuntimeBorder, IID_IClassFactory, nullptr), E_POINTER);
}

TEST_CASE("a creation that fails leaves no object and no lock") {
    auto factory = LumoraServer().ClassObject(CLSID_RuntimeBorder);
    void* out = &out;
    CHECK_HR(factory->CreateInstance(nullptr, IID_ITKVToolbar, &out), E_NOINTERFACE);
    CHECK_FALSE(out);
    CHECK_HR(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    // The class object holds a lock of its own, and has to go before the check can tell whether
    // the failed creations have left one.
    factory = nullptr;
    CHECK_FALSE(IsLocked());
}

TEST_CASE("objects, enumerators and class objects each lock the server for as long as they are held") {
    // The outer object for the aggregation below. It is the test's own and adds no lock to the
    // server.
    const auto outer = MakeTestObject<TestObject<IUnknown>>();
    const std::function<ComPtr<IUnknown>()> makers[] = {
        [] { return Create<IUnknown>(CLSID_RuntimeBorder); },
        [] { return CloneOf(Create<ITKVRuntimeBorder>(CLSID_RuntimeBorder)); },
        [] { return GET(Create<ITKVToolbarControls>(CLSID_ToolbarControls), _NewEnum); },
        [] { return LumoraServer().ClassObject(CLSID_RuntimeBorder); },
        [&] {
            ComPtr<IUnknown> inner;
            // With an outer object, COM allows only IID_IUnknown to be asked for.
            CoCreateInstance(CLSID_RuntimeBorder, outer.Get(), CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid());
            return inner;
        },
    };
    for (const auto& make : makers) {
        // Two are made and one is let go, which shows that the locks are counted. For the class
        // object both pointers lead to the same one.
        ComPtr<IUnknown> first = make(), second = make();
        first = nullptr;
        CHECK(IsLocked());
        second = nullptr;
        CHECK_FALSE(IsLocked());
    }
}

TEST_CASE("a host's locks on the server are counted, whichever class object takes them") {
    // Each class object is gone at the end of its statement, so only the host's locks remain. They
    // go 1, 2, 1 and 0, with one class locking and another unlocking.
    CHECK_OK(LumoraServer().ClassObject(CLSID_RuntimeBorder)->LockServer(TRUE));
    CHECK_OK(LumoraServer().ClassObject(CLSID_RuntimeBorder)->LockServer(TRUE));
    CHECK_OK(LumoraServer().ClassObject(CLSID_Toolbar)->LockServer(FALSE));
    CHECK(IsLocked());
    CHECK_OK(LumoraServer().ClassObject(CLSID_Toolbar)->LockServer(FALSE));
    CHECK_FALSE(IsLocked());
}

TEST_CASE("the last object keeps the server locked while it releases its members") {
    bool lockedAtEnd = false;
    auto content = Create<IKVGridContent>(CLSID_KVGridContent);
    CHECK_OK(content->put_Cursor(MakeTestObject<Witness>(&lockedAtEnd).Get()));
    CHECK_FALSE(lockedAtEnd);
    // This destroys the content, which lets go of the witness on the way. If the lock fell before
    // the members were released, the DLL could be unloaded while its code still runs.
    content = nullptr;
    CHECK(lockedAtEnd);
    CHECK_FALSE(IsLocked());
}

TEST_CASE("the secondary lock calls its hooks on leaving and reaching zero, and outlasts their failure") {
    struct FailingHooks : SecondaryLockCount {
        void OnFirstSecondaryLock() override { Fail("first "); }
        void OnLastSecondaryUnlock() override { Fail("last "); }
        void Fail(const char* hook) {
            // Noted before the throw, so `calls` shows that a hook has run although its exception
            // must not get out.
            calls += hook;
            throw std::bad_alloc();
        }
        std::string calls;
    } module;

    // The count goes 1, 2, 1, 0, 1. Only the steps from 0 to 1 and from 1 to 0 call a hook.
    CHECK(module.SecondaryLock() == 1);
    CHECK(module.SecondaryLock() == 2);
    CHECK(module.SecondaryUnlock() == 1);
    CHECK(module.calls == "first ");
    CHECK(module.SecondaryUnlock() == 0);
    CHECK(module.SecondaryLock() == 1);
    CHECK(module.calls == "first last first ");
}

}  // namespace lumora::test
