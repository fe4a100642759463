#pragma once

// The wide forms of OLE's dialogs, each built on the ANSI form that it is given. Only the texts that are named here
// are converted. They raise `std::bad_alloc`.

#include <windows.h>

#include <oledlg.h>

namespace lumora {

/// Converts the short type name.
BOOL AddVerbMenuThrough(decltype(OleUIAddVerbMenuA)* ansi, IOleObject* object, const wchar_t* shortType, HMENU menu,
                        UINT position, UINT firstVerbId, UINT lastVerbId, BOOL addConvert, UINT convertId,
                        HMENU* verbMenu);

/// Starts with an empty file name and converts the one that was chosen.
UINT InsertObjectThrough(decltype(OleUIInsertObjectA)* ansi, OLEUIINSERTOBJECTW* dialog);

/// Converts each entry's format name and result text.
UINT PasteSpecialThrough(decltype(OleUIPasteSpecialA)* ansi, OLEUIPASTESPECIALW* dialog);

/// Converts the caption and adapts the container.
UINT EditLinksThrough(decltype(OleUIEditLinksA)* ansi, OLEUIEDITLINKSW* dialog);

/// Converts the title and adapts the container.
BOOL UpdateLinksThrough(decltype(OleUIUpdateLinksA)* ansi, IOleUILinkContainerW* links, HWND parent, wchar_t* title,
                        int linkCount);

/// Converts the user type name, which the dialog takes over, and so frees the caller's.
UINT ConvertThrough(decltype(OleUIConvertA)* ansi, OLEUICONVERTW* dialog);

}  // namespace lumora
