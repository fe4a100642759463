/*
 * Finds the DLLs beside the program and loads them on demand. Each accessor loads its DLL at the
 * first call and then returns the same Server.
 */
#include "tests/support/Server.h"

#include "brix_util/ThisModule.h"

namespace lumora::test {

std::wstring BesideProgram(const std::wstring& name) {
    const std::wstring program = ModulePath(ThisModule());
    // Without a backslash, npos + 1 is 0 and the name stands alone.
    return program.substr(0, program.rfind(L'\\') + 1) + name;
}

Server::Server(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {
    if (!module_) RaiseError(HRESULT_FROM_WIN32(GetLastError()), path.c_str());
}

const Server& LumoraServer() {
    static const Server server(BesideProgram(L"Lumora.dll"));
    return server;
}

const Server& SuiteServer() {
    static const Server server(BesideProgram(L"LumoraSuite.dll"));
    return server;
}

}  // namespace lumora::test
