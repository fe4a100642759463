// A host that loads each COM DLL, makes a call that throws inside it, and unloads it, over and over. It fails when the
// process grows with the rounds. The test program cannot do this, because it holds both DLLs for as long as it runs.

#include "idl/Persistence.h"
#include "tests/reliability/reload/Holdings.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Thread.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

constexpr int kRounds = 2000;
/// The system fills caches of its own in the first rounds.
constexpr int kWarmUpRounds = 100;
/// The heap is never quite still. A leak is at least one block a round.
constexpr long kHeapNoise = kRounds / 20;

using FailingCall = std::function<HRESULT(const Server&)>;

/// A thread that does one job after another, and so outlives the DLLs that it has called.
class Worker {
public:
    ~Worker() { SetEvent(start_.get()); }

    /// Waits for the job, and raises its failure.
    void Do(std::function<void()> job) {
        job_ = std::move(job);
        SignalObjectAndWait(start_.get(), done_.get(), INFINITE, FALSE);
        CheckHResult(result_);
    }

private:
    void Serve() {
        while (WaitForSingleObject(start_.get(), INFINITE) == WAIT_OBJECT_0 && job_) {
            result_ = Guarded(std::exchange(job_, nullptr));
            SetEvent(done_.get());
        }
    }

    Handle start_ = OwnHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    Handle done_ = OwnHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    std::function<void()> job_;
    HRESULT result_ = S_OK;
    Thread thread_{[this] { Serve(); }};
};

void CallAndLetGo(const Server& server, const FailingCall& call) {
    if (call(server) != E_INVALIDARG) RaiseError(E_FAIL, L"The call has not failed as it should");
    SetErrorInfo(0, nullptr);
}

void RunRound(const std::wstring& path, const FailingCall& call, Worker& worker) {
    {
        const Server server(path);
        CallAndLetGo(server, call);
        worker.Do([&] { CallAndLetGo(server, call); });
        REQUIRE_OK(server.CanUnloadNow());
    }
    // COM, too, loads the suite, for the error information.
    CoFreeUnusedLibrariesEx(0, 0);
    REQUIRE_FALSE(IsLoaded(path));
    REQUIRE_FALSE(IsLoaded(L"qzlocale-1-0.dll"));
}

void CheckReloading(const wchar_t* name, const FailingCall& call) {
    const std::wstring path = BesideProgram(name);
    Worker worker;
    for (int round = 0; round < kWarmUpRounds; ++round) RunRound(path, call, worker);
    const Holdings before = Holdings::Now();
    for (int round = 0; round < kRounds; ++round) RunRound(path, call, worker);
    const Holdings after = Holdings::Now();

    CHECK(after.tlsSlots <= before.tlsSlots);
    CHECK(after.flsSlots <= before.flsSlots);
    CHECK(after.handles <= before.handles);
    CHECK(after.heapBlocks - before.heapBlocks <= kHeapNoise);
}

}  // namespace

TEST_CASE("Lumora.dll leaves nothing behind when it is unloaded") {
    const auto keepsTheSuiteLoaded = Create<IUnknown>(CLSID_ByteArray);
    CheckReloading(L"Lumora.dll", [](const Server& lumora) {
        ComPtr<ITKVGroupTree> tree;
        return lumora.Create<ITKVETFFactory>(CLSID_ETFFactory)->GetGroupTree(Variant(), tree.Put());
    });
}

TEST_CASE("LumoraSuite.dll leaves nothing behind when it is unloaded") {
    const Element badBytes = ParseElement(L"<Array><Bytes>not Base64!</Bytes></Array>");
    CheckReloading(L"LumoraSuite.dll", [&](const Server& suite) {
        return suite.Create<IXmlPersistable>(CLSID_ByteArray)->Load(badBytes.Get(), nullptr);
    });
}

}  // namespace lumora::test

int main(int argc, char** argv) {
    using namespace lumora::test;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(Server(BesideProgram(L"LumoraSuite.dll")).Register())) return 1;
    const int result = doctest::Context(argc, argv).run();
    CoUninitialize();
    return result;
}
