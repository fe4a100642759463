#include "idl/SuiteLib.h"
#include "tests/support/Registry.h"
#include "tests/support/ScratchFolder.h"

namespace lumora::test {
namespace {

std::wstring ClassKey(REFCLSID clsid) {
    return L"CLSID\\" + GuidText(clsid);
}

bool IsServedBy(REFCLSID clsid, const std::wstring& path) {
    return RegistryTree(ClassKey(clsid) + L"\\InprocServer32") == L"=" + path + L" ThreadingModel=Both";
}

}  // namespace

TEST_CASE("the stand-ins neither replace nor remove a class that another server holds") {
    const Unregistered unregistered(SuiteServer());
    const std::wstring held = ClassKey(CLSID_ExtendedErrorInfo);
    for (const std::wstring kind : {L"InprocServer32", L"LocalServer32"}) {
        REQUIRE(RegSetValueW(HKEY_CLASSES_ROOT, (held + L"\\" + kind).c_str(), REG_SZ, L"C:\\Other.bin", 0) == 0);
        const std::wstring theirs = RegistryTree(held);

        CHECK_OK(SuiteServer().Register());
        CHECK(RegistryTree(held) == theirs);
        CHECK(RegistryTree(L"KorvelReports.ExtendedErrorInfo") == L"<none>");
        CHECK(IsServedBy(CLSID_ReportPartID, BesideProgram(L"LumoraSuite.dll")));
        CHECK(RegistryTree(ClassKey(CLSID_ReportPartID) + L"\\TypeLib") == L"=" + GuidText(LIBID_LUMORASUITELib));

        CHECK_OK(SuiteServer().Unregister());
        CHECK(RegistryTree(held) == theirs);
        CHECK(RegistryTree(ClassKey(CLSID_ReportPartID)) == L"<none>");
        CHECK(RegistryTree(L"KorvelReports12.ReportPartID.1") == L"<none>");
        RegDeleteTreeW(HKEY_CLASSES_ROOT, held.c_str());
    }
}

TEST_CASE("a copy of the stand-ins takes their classes over, and only it can then remove them") {
    const ScratchFolder folder;
    const std::wstring path = folder.Copy(L"LumoraSuite.dll");
    const Unregistered untilTheEnd(SuiteServer());
    CHECK_OK(SuiteServer().Register());

    CHECK_OK(Server(path).Register());
    CHECK_OK(SuiteServer().Unregister());
    CHECK(IsServedBy(CLSID_ReportPartID, path));
    CHECK_OK(Server(path).Unregister());
    CHECK(RegistryTree(ClassKey(CLSID_ReportPartID)) == L"<none>");
}

}  // namespace lumora::test
