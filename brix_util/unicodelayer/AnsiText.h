#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace lumora {

inline constexpr UINT kConversionCodePage = CP_ACP;

std::string ToAnsi(std::wstring_view text, UINT codePage = kConversionCodePage);
std::wstring ToWide(std::string_view text, UINT codePage = kConversionCodePage);

/// A wide argument as an ANSI function takes it. Null and resource identifiers pass unchanged.
class AnsiArgument {
public:
    explicit AnsiArgument(const wchar_t* wide) : wide_(wide), ansi_(IS_INTRESOURCE(wide) ? "" : ToAnsi(wide)) {}

    char* Get() noexcept {
        return IS_INTRESOURCE(wide_) ? reinterpret_cast<char*>(const_cast<wchar_t*>(wide_)) : ansi_.data();
    }

private:
    const wchar_t* wide_;
    std::string ansi_;
};

}  // namespace lumora
