#pragma once

#include <filesystem>

#include "tests/support/Server.h"

namespace lumora::test {

/// An empty folder that goes away with all it holds. Its name has an apostrophe, which registry scripts must escape.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directory(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Copies in a file, given relative to the program's folder, and returns the copy's path. A DLL that is loaded
    /// from there has a state of its own.
    std::wstring Copy(const std::wstring& file, const std::wstring& newName = {}) const {
        const std::wstring copy = path_ / (newName.empty() ? file : newName);
        if (!CopyFileW(BesideProgram(file).c_str(), copy.c_str(), FALSE)) {
            RaiseError(HRESULT_FROM_WIN32(GetLastError()), file.c_str());
        }
        return copy;
    }

private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / (L"Lumora's scratch " + std::to_wstring(GetCurrentProcessId()));
};

inline bool IsLoaded(const std::wstring& path) {
    return GetModuleHandleW(path.c_str()) != nullptr;
}

}  // namespace lumora::test
