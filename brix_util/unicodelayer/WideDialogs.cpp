/*
 * Runs OLE's ANSI dialogs for callers with wide texts. A dialog that takes a structure gets a
 * bitwise copy with narrow texts or an adapted container swapped in; the others get converted
 * arguments. Where results are cast back into the caller's structure, its own file buffer and
 * entry array are put back in place. Narrow texts belong to local objects for the length of the
 * call, except the user type name in ConvertThrough, which goes over to the dialog.
 */
#include "brix_util/unicodelayer/WideDialogs.h"

#include <bit>
#include <deque>
#include <vector>

#include "brix_util/TaskMemory.h"
#include "brix_util/WideText.h"
#include "brix_util/unicodelayer/AnsiText.h"
#include "brix_util/unicodelayer/LinkContainerAnsiAdapter.h"

namespace lumora {

// The two forms of each structure differ only in what their pointers point to, which is why a bit cast converts them.

BOOL AddVerbMenuThrough(decltype(OleUIAddVerbMenuA)* ansi, IOleObject* object, const wchar_t* shortType, HMENU menu,
                        UINT position, UINT firstVerbId, UINT lastVerbId, BOOL addConvert, UINT convertId,
                        HMENU* verbMenu) {
    // The temporary AnsiArgument lives until the end of the full expression, so its text outlasts
    // the call.
    return ansi(object, AnsiArgument(shortType).Get(), menu, position, firstVerbId, lastVerbId, addConvert, convertId,
                verbMenu);
}

UINT InsertObjectThrough(decltype(OleUIInsertObjectA)* ansi, OLEUIINSERTOBJECTW* dialog) {
    if (!dialog) return ansi(nullptr);
    const std::span<wchar_t> wideFile(dialog->lpszFile, dialog->lpszFile ? dialog->cchFile : 0);
    // As many bytes as the wide buffer has units, because cchFile is passed on unchanged.
    // Converted back, a name has no more units than bytes, so it fits.
    std::string file(wideFile.size(), '\0');
    auto narrow = std::bit_cast<OLEUIINSERTOBJECTA>(*dialog);
    if (narrow.lpszFile) narrow.lpszFile = file.data();

    const UINT result = ansi(&narrow);
    if (result == OLEUI_OK) {
        *dialog = std::bit_cast<OLEUIINSERTOBJECTW>(narrow);
        // The cast back has put the address of the local narrow buffer here, which would dangle
        // after the return.
        dialog->lpszFile = wideFile.data();
        CopyWide(wideFile, ToWide(file.c_str()));
    }
    return result;
}

UINT PasteSpecialThrough(decltype(OleUIPasteSpecialA)* ansi, OLEUIPASTESPECIALW* dialog) {
    if (!dialog) return ansi(nullptr);
    OLEUIPASTEENTRYW* const wideEntries = dialog->arrPasteEntries;
    // A deque, because the entries point into these texts. A growing vector would move the
    // strings, and a short string keeps its characters inside the object.
    std::deque<AnsiArgument> texts;
    std::vector<OLEUIPASTEENTRYA> entries;
    for (int index = 0; wideEntries && index < dialog->cPasteEntries; ++index) {
        const OLEUIPASTEENTRYW& wide = wideEntries[index];
        OLEUIPASTEENTRYA& entry = entries.emplace_back(std::bit_cast<OLEUIPASTEENTRYA>(wide));
        entry.lpstrFormatName = texts.emplace_back(wide.lpstrFormatName).Get();
        entry.lpstrResultText = texts.emplace_back(wide.lpstrResultText).Get();
    }
    auto narrow = std::bit_cast<OLEUIPASTESPECIALA>(*dialog);
    // Taken after the loop, when `entries` no longer grows. Both arrays have the same order, so a
    // selected index fits either.
    narrow.arrPasteEntries = entries.data();

    const UINT result = ansi(&narrow);
    *dialog = std::bit_cast<OLEUIPASTESPECIALW>(narrow);
    // Replaces the address of the local entries, which the cast back brought along.
    dialog->arrPasteEntries = wideEntries;
    return result;
}

UINT EditLinksThrough(decltype(OleUIEditLinksA)* ansi, OLEUIEDITLINKSW* dialog) {
    if (!dialog) return ansi(nullptr);
    // Caption and adapter are named locals, because the structure points to both until the dialog
    // returns.
    AnsiArgument caption(dialog->lpszCaption);
    LinkContainerAnsiAdapter links(dialog->lpOleUILinkContainer);
    auto narrow = std::bit_cast<OLEUIEDITLINKSA>(*dialog);
    narrow.lpszCaption = caption.Get();
    narrow.lpOleUILinkContainer = links.Get();
    return ansi(&narrow);
}

BOOL UpdateLinksThrough(decltype(OleUIUpdateLinksA)* ansi, IOleUILinkContainerW* links, HWND parent, wchar_t* title,
                        int linkCount) {
    return ansi(LinkContainerAnsiAdapter(links).Get(), parent, AnsiArgument(title).Get(), linkCount);
}

UINT ConvertThrough(decltype(OleUIConvertA)* ansi, OLEUICONVERTW* dialog) {
    if (!dialog) return ansi(nullptr);
    auto narrow = std::bit_cast<OLEUICONVERTA>(*dialog);
    // Null and resource identifiers are not task memory, so they are neither converted nor freed.
    if (!IS_INTRESOURCE(dialog->lpszUserType)) {
        // The copy comes before the freeing: if memory runs out here, the caller's structure still
        // owns its text.
        narrow.lpszUserType = CopyToTaskMemory<char>(ToAnsi(dialog->lpszUserType)).release();
        TaskMemoryDeleter()(dialog->lpszUserType);
    }
    const UINT result = ansi(&narrow);
    *dialog = std::bit_cast<OLEUICONVERTW>(narrow);
    return result;
}

}  // namespace lumora
