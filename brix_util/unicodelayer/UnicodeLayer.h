#pragma once

// Windows 95, 98 and Me get their wide functions from the Microsoft Layer for Unicode. These are the hooks that its
// loader looks for in a program. The server does not use them.

#include <windows.h>

#include <oledlg.h>
#include <winspool.h>

#include <string>
#include <vector>

namespace lumora {

/// Where unicows.dll may lie, in the order to try: among the suite's common files, then beside the program.
std::vector<std::string> UnicodeLayerPaths();

/// Loads unicows.dll for good. Where there is none it tells the user and ends the process.
HMODULE WINAPI LoadUnicodeLayer() noexcept;

struct UnicodeLayerHooks {
    decltype(LoadUnicodeLayer)* load;
    BYTE maxBytesPerCharacter;
    decltype(OleUIAddVerbMenuW)* addVerbMenu;
    decltype(OleUIInsertObjectW)* insertObject;
    decltype(OleUIPasteSpecialW)* pasteSpecial;
    decltype(OleUIEditLinksW)* editLinks;
    decltype(OleUIUpdateLinksW)* updateLinks;
    decltype(OleUIConvertW)* convert;
    decltype(DocumentPropertiesW)* documentProperties;
};

extern const UnicodeLayerHooks UnicodeLayerOverrides;

}  // namespace lumora
