/*
 * Makes a host's object fail inside a call into the server, and examines the error information
 * that reaches the calling thread. `ErrorOfFailedSearch` causes and checks the failure; the tests
 * then look at the error's details, its plain form and its effect on the locks. The last test
 * raises an error in a separate copy of the server.
 */
#include <fstream>

#include "idl/ExtendedErrorInfo.h"
#include "tests/support/Objects.h"
#include "tests/support/Registry.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShortControls.h"

namespace lumora::test {
namespace {

/// The thread's error information after a call into the server has failed in a host's object.
ComPtr<IErrorInfo> ErrorOfFailedSearch() {
    const auto toolbar = Create<ITKVToolbar>(CLSID_Toolbar);
    CHECK_OK(toolbar->put_Controls(MakeTestObject<ShortControls>().Get()));
    LONG index = 0;
    CHECK_HR(toolbar->FindElementWithName(Bstr(L"Print").Get(), &index), E_ACCESSDENIED);
    CHECK(index == -1);

    ComPtr<IErrorInfo> error;
    // This also clears the thread's error information, so the returned pointer is the way to reach
    // the error from here on.
    REQUIRE_OK(GetErrorInfo(0, error.Put()));
    CHECK(CALL(error, GetSource) == L"Lumora.dll");
    CHECK(CALL(error, GetDescription) == L"Out of reach");
    return error;
}

/// A line of one of the product's source files.
std::string SourceLine(const std::wstring& file, LONG number) {
    std::ifstream source(LUMORA_SOURCE_DIR "/" + Narrow(file));
    // Lines count from 1. A missing file or a number below 1 leaves this empty, and the search for
    // a text in it then fails.
    std::string line;
    while (number-- > 0) std::getline(source, line);
    return line;
}

}  // namespace

TEST_CASE("an error names the check that raised it, and leads to its cause") {
    const auto error = Query<IExtendedErrorInfo>(ErrorOfFailedSearch());
    REQUIRE(error);
    CHECK_HR(GET(error, Result), E_ACCESSDENIED);
    CHECK(GET(error, File) == L"lumora/viewer/Toolbar.cpp");
    CHECK(SourceLine(GET(error, File), GET(error, Line)).find("get_Item") != std::string::npos);

    // The cause is the host's own error. It knows no place in the source, which reads as "<null>"
    // and -1, and it ends the chain.
    const auto cause = GET(error, InnerError);
    REQUIRE(cause);
    CHECK_HR(GET(cause, Result), E_ACCESSDENIED);
    CHECK(GET(cause, Source) == L"Host");
    CHECK(GET(cause, Description) == L"Out of reach");
    CHECK(GET(cause, File) == L"<null>");
    CHECK(GET(cause, Line) == -1);
    CHECK_FALSE(GET(cause, InnerError));
}

TEST_CASE("without the suite's error class an error is a plain one") {
    const Unregistered unregistered(SuiteServer());
    // The checks inside the function still run, so source and description have to survive in the
    // plain error too.
    CHECK_FALSE(Query<IExtendedErrorInfo>(ErrorOfFailedSearch()));
}

TEST_CASE("an error that a host keeps does not lock the server") {
    const ComPtr<IErrorInfo> error = ErrorOfFailedSearch();
    CHECK_OK(LumoraServer().CanUnloadNow());
    CHECK_HR(SuiteServer().CanUnloadNow(), S_FALSE);
}

TEST_CASE("the server raises and catches its errors in a host that has GCC's shared unwinder loaded") {
    const ScratchFolder folder;
    // The namesake must not start, or its own run time would find it and keep it loaded.
    const std::wstring path = folder.Copy(L"qzlocale-1-0.dll", L"libgcc_s_dw2-1.dll");
    const Library namesake(LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    REQUIRE(namesake);
    const Server server(folder.Copy(L"Lumora.dll"));
    const auto page = server.Create<ITKVPageObjectInstance>(CLSID_PageObjectInstance);
    CHECK_HR(page->get_SectionInstances(nullptr), E_POINTER);
}

}  // namespace lumora::test
