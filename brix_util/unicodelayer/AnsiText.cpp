/*
 * Converts between wide text and a code page by explicit lengths, so the input needs no
 * terminator. Where the system converts nothing, the result is empty.
 */
#include "brix_util/unicodelayer/AnsiText.h"

namespace lumora {

std::string ToAnsi(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* buffer, size_t size) {
        return WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), buffer, int(size), nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), ansi.size());
    return ansi;
}

std::wstring ToWide(std::string_view text, UINT codePage) {
    std::wstring wide(text.size(), L'\0');
    // One unit per byte is room enough; the returned count cuts off the rest.
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide;
}

}  // namespace lumora
