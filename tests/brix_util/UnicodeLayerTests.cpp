#include <cstring>

#include "brix_util/TaskMemory.h"
#include "brix_util/ThisModule.h"
#include "brix_util/unicodelayer/LinkContainerAnsiAdapter.h"
#include "brix_util/unicodelayer/UnicodeLayer.h"
#include "brix_util/unicodelayer/WideDialogs.h"
#include "brix_util/unicodelayer/WideDocumentProperties.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

using namespace std::string_view_literals;

/// A container of one link, whose source it remembers.
struct Links : IOleUILinkContainerW {
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP_(DWORD) GetNextLink(DWORD link) override { return link + 1; }
    STDMETHODIMP SetLinkUpdateOptions(DWORD, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetLinkUpdateOptions(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP OpenLinkSource(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UpdateLink(DWORD, BOOL, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CancelLink(DWORD) override { return E_NOTIMPL; }

    STDMETHODIMP SetLinkSource(DWORD, wchar_t* name, ULONG length, ULONG* eaten, BOOL) override {
        source = name;
        fileNameLength = length;
        *eaten = ULONG(source.size());
        return S_OK;
    }
    STDMETHODIMP GetLinkSource(DWORD, wchar_t** name, ULONG* length, wchar_t** fullType, wchar_t** shortType, BOOL*,
                               BOOL*) override {
        *name = CopyToTaskMemory<wchar_t>(source).release();
        *length = fileNameLength;
        if (fullType) *fullType = CopyToTaskMemory(L"Sheet"sv).release();
        CHECK(shortType == nullptr);
        return S_OK;
    }

    std::wstring source;
    ULONG fileNameLength = 0;
};

/// A driver that has a structure of the given size and one byte of its own. It doubles the number of copies.
template <WORD kSize>
LONG WINAPI Driver(HWND owner, HANDLE, char* name, DEVMODEA* output, DEVMODEA* input, DWORD mode) {
    CHECK(owner == nullptr);
    CHECK(name == "Laser"sv);
    if (mode == 0) return kSize + 1;
    REQUIRE(input->dmSize == kSize);
    CHECK(reinterpret_cast<char*>(input->dmDeviceName) == "Laser"sv);
    std::memcpy(output, input, kSize + 1);
    output->dmCopies *= 2;
    return IDOK;
}

}  // namespace

TEST_CASE("the link adapter converts texts, and lengths between bytes and characters") {
    constexpr UINT kShiftJis = 932;
    char name[] = "\x95\x5C.xls!\x82\xA0";
    Links links;
    LinkContainerAnsiAdapter adapter(&links, kShiftJis);

    ULONG eaten = 0;
    CHECK_OK(adapter.SetLinkSource(1, name, 6, &eaten, TRUE));
    CHECK(links.source == L"\u8868.xls!\u3042");
    CHECK(links.fileNameLength == 5);
    CHECK(eaten == 9);

    char *source = nullptr, *type = nullptr;
    ULONG length = 0;
    REQUIRE_OK(adapter.GetLinkSource(1, &source, &length, &type, nullptr, nullptr, nullptr));
    const TaskMemory<char> sourceOwner(source), typeOwner(type);
    CHECK(source == std::string_view(name));
    CHECK(type == "Sheet"sv);
    CHECK(length == 6);

    length = 0;
    CHECK_OK(adapter.GetLinkSource(1, nullptr, &length, nullptr, nullptr, nullptr, nullptr));
    CHECK(length == 6);
}

TEST_CASE("the link dialogs get ANSI titles and an adapted container") {
    Links links;
    OLEUIEDITLINKSW edit{};
    edit.lpszCaption = L"Links";
    edit.lpOleUILinkContainer = &links;
    const auto editDialog = [](OLEUIEDITLINKSA* dialog) WINAPI -> UINT {
        CHECK(dialog->lpszCaption == "Links"sv);
        return dialog->lpOleUILinkContainer->GetNextLink(6);
    };
    CHECK(EditLinksThrough(editDialog, &edit) == 7);

    const auto updateDialog = [](IOleUILinkContainerA* container, HWND, char* title, int)
                                  WINAPI -> BOOL { return !container && title == MAKEINTRESOURCEA(12); };
    CHECK(UpdateLinksThrough(updateDialog, nullptr, nullptr, MAKEINTRESOURCEW(12), 1));
}

TEST_CASE("the insert dialog's choice comes back in the caller's buffer, unless it is cancelled") {
    wchar_t file[8] = L"old";
    OLEUIINSERTOBJECTW insert{};
    insert.lpszFile = file;
    insert.cchFile = std::size(file);
    const auto choose = [](OLEUIINSERTOBJECTA* dialog) WINAPI -> UINT {
        CHECK(dialog->lpszFile == ""sv);
        lstrcpynA(dialog->lpszFile, "new.doc", dialog->cchFile);
        dialog->dwFlags = IOF_SELECTCREATEFROMFILE;
        return UINT(dialog->lCustData);
    };
    insert.lCustData = OLEUI_CANCEL;
    CHECK(InsertObjectThrough(choose, &insert) == OLEUI_CANCEL);
    CHECK(ViewOf(insert.lpszFile) == L"old");

    insert.lCustData = OLEUI_OK;
    CHECK(InsertObjectThrough(choose, &insert) == OLEUI_OK);
    CHECK(ViewOf(insert.lpszFile) == L"new.doc");
    CHECK(insert.dwFlags == IOF_SELECTCREATEFROMFILE);
}

TEST_CASE("the paste dialog works on a copy of the entries, and its choice comes back") {
    OLEUIPASTEENTRYW entries[] = {{{}, L"Text", L"as text", 0, 0}, {{}, L"Picture", nullptr, 0, 0}};
    OLEUIPASTESPECIALW paste{};
    paste.arrPasteEntries = entries;
    paste.cPasteEntries = 2;
    const auto choose = [](OLEUIPASTESPECIALA* dialog) WINAPI -> UINT {
        CHECK(dialog->arrPasteEntries[0].lpstrResultText == "as text"sv);
        CHECK(dialog->arrPasteEntries[1].lpstrFormatName == "Picture"sv);
        dialog->nSelectedIndex = 1;
        return OLEUI_OK;
    };
    CHECK(PasteSpecialThrough(choose, &paste) == OLEUI_OK);
    CHECK(ViewOf(paste.arrPasteEntries[paste.nSelectedIndex].lpstrFormatName) == L"Picture");
}

TEST_CASE("the convert dialog takes over an ANSI copy of the user type") {
    OLEUICONVERTW convert{};
    convert.lpszUserType = CopyToTaskMemory(L"Sheet"sv).release();
    const auto choose = [](OLEUICONVERTA* dialog) WINAPI -> UINT {
        const TaskMemory<char> type(std::exchange(dialog->lpszUserType, nullptr));
        CHECK(type.get() == "Sheet"sv);
        return OLEUI_OK;
    };
    CHECK(ConvertThrough(choose, &convert) == OLEUI_OK);
    CHECK(convert.lpszUserType == nullptr);
}

TEST_CASE("a device mode reaches an ANSI driver and comes back whole, however short its structure") {
    const std::pair<decltype(DocumentPropertiesA)*, WORD> drivers[] = {
        {Driver<sizeof(DEVMODEA)>, sizeof(DEVMODEW)},
        {Driver<offsetof(DEVMODEA, dmFormName)>, offsetof(DEVMODEW, dmFormName)},
    };
    for (const auto& [driver, size] : drivers) {
        wchar_t name[] = L"Laser";
        DEVMODEW input[2] = {}, output[2] = {};
        lstrcpyW(input->dmDeviceName, name);
        if (size == sizeof(DEVMODEW)) {
            lstrcpyW(input->dmFormName, L"A4");
            input->dmPanningHeight = 9;
        }
        input->dmSize = size;
        input->dmDriverExtra = 1;
        input->dmCopies = 3;
        reinterpret_cast<BYTE*>(input)[size] = 0x5A;

        const HWND owner = GetDesktopWindow();
        CHECK(DocumentPropertiesThrough(driver, owner, nullptr, name, nullptr, nullptr, 0) >= size + 1);
        CHECK(DocumentPropertiesThrough(driver, owner, nullptr, name, output, input, DM_IN_BUFFER | DM_OUT_BUFFER) ==
              IDOK);
        input->dmCopies = 6;
        CHECK(std::memcmp(output, input, sizeof output) == 0);
    }
}

TEST_CASE("the hook table leads to the system's ANSI functions") {
    wchar_t name[] = L"No such printer";
    CHECK(UnicodeLayerOverrides.documentProperties(nullptr, nullptr, name, nullptr, nullptr, 0) < 0);
}

TEST_CASE("the Unicode layer is looked for among the common files, and then beside the program") {
    const std::wstring program = ModulePath(nullptr);
    const std::string besideProgram = ToAnsi(program.substr(0, program.rfind(L'\\'))) + R"(\unicows.dll)";

    constexpr wchar_t kSandbox[] = LR"(Software\LumoraUnicodeLayerTest)";
    HKEY sandbox = nullptr;
    REQUIRE(RegCreateKeyW(HKEY_CURRENT_USER, kSandbox, &sandbox) == ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, sandbox);
    CHECK(UnicodeLayerPaths() == std::vector{besideProgram});
    for (const std::string_view folder : {R"(C:\Common)", R"(C:\Common\)"}) {
        RegSetKeyValueA(sandbox, R"(Software\Halvorn\Suite 12.0\Korvel Reports)", "CommonFiles", REG_SZ, folder.data(),
                        DWORD(folder.size() + 1));
        CHECK(UnicodeLayerPaths() == std::vector<std::string>{R"(C:\Common\unicows.dll)", besideProgram});
    }
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(sandbox);
    RegDeleteTreeW(HKEY_CURRENT_USER, kSandbox);
}

}  // namespace lumora::test
