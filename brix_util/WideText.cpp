/*
 * Bounded writing, splitting and trimming of wide text. CopyWide does the cutting and terminating
 * for copies, appends, numbers and path parts, while FormatWide and ModuleFileNameWide let a
 * library routine write and then terminate the last element themselves. SplitPath and TrimWide
 * copy nothing; their results are views into the caller's text, which must outlive them.
 */
#include "brix_util/WideText.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace lumora {
namespace {

// A number with its last digits cut off would read as a different number, so nothing is better
// than a part. The comparison is strict to leave room for the terminator: "123" needs four
// elements.
int CopyWholeOrNothing(std::span<wchar_t> buffer, std::wstring_view text) noexcept {
    if (text.size() < buffer.size()) return CopyWide(buffer, text);
    CopyWide(buffer, L"");
    return ERANGE;
}

/// Removes the first characters of a text and returns them.
std::wstring_view Take(std::wstring_view& text, size_t count) noexcept {
    // substr limits the count to the text's length, so a count of npos takes everything.
    const std::wstring_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

int FormatWide(std::span<wchar_t> buffer, const wchar_t* format, ...) noexcept {
    if (buffer.empty()) return -1;
    va_list arguments;
    va_start(arguments, format);
    const int length = _vsnwprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    buffer.back() = L'\0';
    // A text that exactly fills the buffer has no terminator: "2024" in four elements returns 4,
    // is cut to "202" above and so counts as -1.
    return length >= 0 && size_t(length) < buffer.size() ? length : -1;
}

int CopyWide(std::span<wchar_t> buffer, std::wstring_view text) noexcept {
    if (buffer.empty()) return ERANGE;
    const size_t copied = text.copy(buffer.data(), buffer.size() - 1);
    buffer[copied] = L'\0';
    return copied == text.size() ? 0 : ERANGE;
}

int CopyWide(std::span<wchar_t> buffer, const wchar_t* text, size_t count) noexcept {
    // A null text is copied as an empty one.
    return CopyWide(buffer, {text, text ? wcsnlen(text, count) : 0});
}

int ConcatWide(std::span<wchar_t> buffer, std::wstring_view text) noexcept {
    // If the buffer holds no terminator, the remaining span is empty and CopyWide returns ERANGE
    // without writing.
    return CopyWide(buffer.subspan(wcsnlen(buffer.data(), buffer.size())), text);
}

int NumberToWide(LONG number, std::span<wchar_t> buffer, int radix) noexcept {
    // Other radices show the bits as unsigned: -1 in radix 16 is "ffffffff".
    if (radix != 10) return ULongToWideText(ULONG(number), buffer, radix);
    wchar_t digits[kNumberTextCapacity];
    return CopyWholeOrNothing(buffer, _ltow(number, digits, radix));
}

int ULongToWideText(ULONG number, std::span<wchar_t> buffer, int radix) noexcept {
    if (radix < 2 || radix > 36) {
        CopyWide(buffer, L"");
        return EINVAL;
    }
    wchar_t digits[kNumberTextCapacity];
    return CopyWholeOrNothing(buffer, _ultow(number, digits, radix));
}

PathParts SplitPath(std::wstring_view path) noexcept {
    PathParts parts;
    // "C:\dir.x\a.tar.gz" splits into "C:", "\dir.x\", "a.tar" and ".gz". The directory must go
    // before the dot is sought, or a dot in it could start the extension.
    parts.drive = Take(path, path.size() > 1 && path[1] == L':' ? 2 : 0);
    // Without a separator npos + 1 wraps to 0, and the directory is empty.
    parts.directory = Take(path, path.find_last_of(L"\\/") + 1);
    parts.name = Take(path, path.rfind(L'.'));
    parts.extension = path;
    return parts;
}

int SplitPathWide(std::wstring_view path, std::span<wchar_t> drive, std::span<wchar_t> directory,
                  std::span<wchar_t> name, std::span<wchar_t> extension) noexcept {
    int result = 0;
    const auto copy = [&](std::span<wchar_t> buffer, std::wstring_view part) {
        // A cut part does not stop the others from being copied.
        if (!buffer.empty() && CopyWide(buffer, part) != 0) result = ERANGE;
    };
    const PathParts parts = SplitPath(path);
    copy(drive, parts.drive);
    copy(directory, parts.directory);
    copy(name, parts.name);
    copy(extension, parts.extension);
    return result;
}

DWORD ModuleFileNameWide(HMODULE module, std::span<wchar_t> buffer) noexcept {
    if (buffer.empty()) return 0;
    // When the path is cut, the return value equals the buffer's size.
    const DWORD length = GetModuleFileNameW(module, buffer.data(), DWORD(buffer.size()));
    buffer.back() = L'\0';
    return length;
}

std::wstring_view TrimWide(std::wstring_view text) noexcept {
    while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace lumora
