/*
 * Runs eight threads through rounds of reading, cloning and releasing pages and group trees, while
 * a ninth thread keeps polling both DLLs. A wrong result is raised inside the reader and reaches
 * the test through `Join`. Once the readers are joined, nothing of theirs may still hold a lock.
 */
#include <list>

#include "tests/reliability/Samples.h"
#include "tests/support/Thread.h"

namespace lumora::test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 50;

void Expect(bool condition) {
    if (!condition) RaiseError(E_FAIL);
}

bool BothAreLocked() {
    return LumoraServer().CanUnloadNow() == S_FALSE && SuiteServer().CanUnloadNow() == S_FALSE;
}

/// Lets go of everything after each round, so that the lock counts can fall to zero while other threads start.
void ReadCloneAndRelease() {
    const Variant pageData = SamplePageData(), treeData = SampleTreeData();
    for (int round = 0; round < kRounds; ++round) {
        const auto pageFactory = NewPageFactory();
        const PagePtr page = CloneOf(ReadPage(*pageFactory, pageData));
        const Tree tree = CloneOf(ReadTree(*NewTreeFactory(), treeData));
        Expect(Equal(page, ReadPage(*pageFactory, pageData)));
        Expect(OutlineOf(tree) == L"Europe(France Italy) Asia(Japan)");
        // This thread still holds a page and a tree here, so neither DLL may offer to go, whatever
        // the other threads release.
        Expect(BothAreLocked());
    }
}

}  // namespace

TEST_CASE("eight threads read, clone and release while another asks whether the DLLs can be unloaded") {
    std::atomic<bool> finished = false;
    const Thread poller([&] {
        while (!finished) {
            LumoraServer().CanUnloadNow();
            SuiteServer().CanUnloadNow();
            SwitchToThread();
        }
    });

    std::list<Thread> readers;
    for (int index = 0; index < kThreads; ++index) readers.emplace_back(ReadCloneAndRelease);
    for (const Thread& reader : readers) CHECK_OK(reader.Join());
    // Set only after the joins, so that the polling covers the whole run of the readers.
    finished = true;

    CHECK_OK(LumoraServer().CanUnloadNow());
    CHECK_OK(SuiteServer().CanUnloadNow());
}

}  // namespace lumora::test
