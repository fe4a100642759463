/*
 * Finds and loads unicows.dll and supplies wide versions of OLE's dialogs and of
 * DocumentProperties. The folders to search come from a registry value and from the program's own
 * path; the first DLL that loads is kept, and without one the process ends. The table at the end
 * joins the loader with one Hook for each function, which passes the ANSI function to its
 * replacement.
 */
#include "brix_util/unicodelayer/UnicodeLayer.h"

#include <cstdlib>
#include <memory>

#include "brix_util/unicodelayer/WideDialogs.h"
#include "brix_util/unicodelayer/WideDocumentProperties.h"

namespace lumora {
namespace {

// The loader runs before there are any wide functions, so it calls ANSI ones only.

/// Walks by characters, because the second byte of one may look like a backslash.
size_t FindLastBackslash(const std::string& path) noexcept {
    // Stays npos if there is no backslash; ProgramFolder relies on npos + 1 being 0.
    size_t last = path.npos;
    for (const char* character = path.c_str(); *character; character = CharNextA(character)) {
        if (*character == '\\') last = character - path.c_str();
    }
    return last;
}

std::string CommonFilesFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, R"(Software\Halvorn\Suite 12.0\Korvel Reports)", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)> owner(key, &RegCloseKey);
    char folder[MAX_PATH + 1] = {};  // the value need not be terminated
    // One byte less than the buffer has is offered, so the last zero remains as a terminator. A
    // longer value fails with ERROR_MORE_DATA and gives no folder.
    DWORD type = REG_NONE, size = MAX_PATH;
    const LSTATUS status = RegQueryValueExA(key, "CommonFiles", nullptr, &type, reinterpret_cast<BYTE*>(folder), &size);
    return status == ERROR_SUCCESS && type == REG_SZ ? folder : "";
}

std::string ProgramFolder() {
    std::string path(MAX_PATH, '\0');
    path.resize(GetModuleFileNameA(nullptr, path.data(), MAX_PATH));
    // A length of MAX_PATH means that the path was cut off, so it is not used. The + 1 keeps the
    // backslash. After a failed call the path is empty, and so is the folder.
    return path.size() < MAX_PATH ? path.substr(0, FindLastBackslash(path) + 1) : "";
}

/// A wide function: a replacement bound to the system's ANSI function, and its result when memory runs out.
template <auto Replacement, auto Ansi, auto kOutOfMemory, class Result, class... Arguments>
Result WINAPI Hook(Arguments... arguments) noexcept try {
    // Both functions are template arguments, which makes each instance a plain function with the
    // wide function's signature, as the table needs. An exception other than bad_alloc would end
    // the process, because of noexcept.
    return Replacement(Ansi, arguments...);
} catch (const std::bad_alloc&) {
    return kOutOfMemory;
}

}  // namespace

std::vector<std::string> UnicodeLayerPaths() {
    std::vector<std::string> paths;
    for (const std::string& folder : {CommonFilesFolder(), ProgramFolder()}) {
        if (folder.empty()) continue;
        // The root of a drive brings its own backslash. Empty folders are skipped above, so size()
        // - 1 cannot wrap.
        const bool endsWithBackslash = FindLastBackslash(folder) == folder.size() - 1;
        paths.push_back(folder + (endsWithBackslash ? "unicows.dll" : "\\unicows.dll"));
    }
    return paths;
}

HMODULE WINAPI LoadUnicodeLayer() noexcept {
    for (const std::string& path : UnicodeLayerPaths()) {
        if (const HMODULE layer = LoadLibraryA(path.c_str())) return layer;
    }
    MessageBoxA(nullptr, "The Microsoft Layer for Unicode (unicows.dll) can not be found. This program will now exit.",
                "Dunmere", MB_ICONERROR);
    // Ends at once, without static destructors or exit handlers, which might call wide functions
    // that have no layer behind them.
    std::_Exit(-1);
}

// Initialised at compile time, which constinit enforces, so the loader can read it before the
// constructors of global objects have run.
constinit const UnicodeLayerHooks UnicodeLayerOverrides = {
    .load = LoadUnicodeLayer,
    .maxBytesPerCharacter = 2,
    .addVerbMenu = Hook<AddVerbMenuThrough, OleUIAddVerbMenuA, FALSE>,
    .insertObject = Hook<InsertObjectThrough, OleUIInsertObjectA, OLEUI_ERR_LOCALMEMALLOC>,
    .pasteSpecial = Hook<PasteSpecialThrough, OleUIPasteSpecialA, OLEUI_ERR_LOCALMEMALLOC>,
    .editLinks = Hook<EditLinksThrough, OleUIEditLinksA, OLEUI_ERR_LOCALMEMALLOC>,
    .updateLinks = Hook<UpdateLinksThrough, OleUIUpdateLinksA, FALSE>,
    .convert = Hook<ConvertThrough, OleUIConvertA, OLEUI_ERR_LOCALMEMALLOC>,
    .documentProperties = Hook<DocumentPropertiesThrough, DocumentPropertiesA, -1>,
};

}  // namespace lumora
