#pragma once

// The run time's routines for wide texts, bounded by the buffers that they write. A text that does not fit is cut;
// the buffer is always zero-terminated. Unless said otherwise the result is 0, or ERANGE when something was cut.

#include <windows.h>

#include <span>
#include <string_view>

namespace lumora {

/// Room for any 32-bit number in any radix, and the terminator.
inline constexpr size_t kNumberTextCapacity = 33;

/// Formats as `printf` does. Returns the length of the text, or -1 when it was cut.
int FormatWide(std::span<wchar_t> buffer, const wchar_t* format, ...) noexcept;

int CopyWide(std::span<wchar_t> buffer, std::wstring_view text) noexcept;

/// Copies up to the first zero, but at most `count` characters.
int CopyWide(std::span<wchar_t> buffer, const wchar_t* text, size_t count) noexcept;

/// Appends to the text that the buffer holds.
int ConcatWide(std::span<wchar_t> buffer, std::wstring_view text) noexcept;

/// Only radix 10 shows a sign. A number is never cut: the buffer is left empty instead, as it is for a radix outside
/// 2 to 36 (EINVAL).
int NumberToWide(LONG number, std::span<wchar_t> buffer, int radix = 10) noexcept;
int ULongToWideText(ULONG number, std::span<wchar_t> buffer, int radix = 10) noexcept;

/// The parts of a path. Each keeps its punctuation, so that together they are the path again.
struct PathParts {
    std::wstring_view drive, directory, name, extension;
};
PathParts SplitPath(std::wstring_view path) noexcept;

/// Copies the parts of a path; an empty buffer says that its part is not wanted.
int SplitPathWide(std::wstring_view path, std::span<wchar_t> drive, std::span<wchar_t> directory,
                  std::span<wchar_t> name, std::span<wchar_t> extension) noexcept;

/// Writes the path of a module's file and returns what `GetModuleFileName` does.
DWORD ModuleFileNameWide(HMODULE module, std::span<wchar_t> buffer) noexcept;

/// The text without white space at either end.
std::wstring_view TrimWide(std::wstring_view text) noexcept;

}  // namespace lumora
