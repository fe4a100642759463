#include <doctest.h>

#include <cstdio>

#include "tests/support/Server.h"

namespace lumora::test {
namespace {

bool leaked = false;

/// Fails the run when a test leaves an object of either DLL alive. Only the first can be told: the object stays.
struct LeakCheck : doctest::IReporter {
    explicit LeakCheck(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& test) override { name = test.m_name; }
    void test_case_end(const doctest::CurrentTestCaseStats&) override {
        SetErrorInfo(0, nullptr);
        if (leaked || (LumoraServer().CanUnloadNow() == S_OK && SuiteServer().CanUnloadNow() == S_OK)) return;
        leaked = true;
        std::printf("ERROR: an object is still alive after \"%s\"\n", name);
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}

    const char* name = "";
};

REGISTER_LISTENER("leaks", 1, LeakCheck);

}  // namespace
}  // namespace lumora::test

int main(int argc, char** argv) {
    using namespace lumora::test;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(LumoraServer().Register()) || FAILED(SuiteServer().Register())) {
        std::puts("ERROR: the DLLs cannot be registered");
        return 1;
    }
    const int result = doctest::Context(argc, argv).run();
    CoUninitialize();
    return leaked ? 1 : result;
}
