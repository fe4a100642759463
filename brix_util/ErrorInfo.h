#pragma once

#include <comdef.h>

#include <source_location>
#include <span>

#include "brix_util/Bstr.h"
#include "brix_util/ComPtr.h"

namespace lumora {

/// The user's default language, in which the server words its errors.
inline constexpr LANGID kDefaultLanguage = 1024;

/// The error that led to another. Both members are empty when there is none.
struct InnerError {
    HRESULT result = S_OK;
    ComPtr<IErrorInfo> info;
};

/// The HRESULT and error information of a COM error object.
InnerError InnerErrorOf(const _com_error& error) noexcept;

/// What an error object says. The result, file, line and inner error need the suite's `ExtendedErrorInfo`.
struct ErrorFields {
    HRESULT result = S_OK;
    Bstr description{};
    Bstr source{};
    Bstr file{};
    LONG line = -1;
    GUID guid{};
    Bstr helpFile{};
    DWORD helpContext = 0;
    InnerError inner{};
};

/// The standard fields of an error object, which may be null.
ErrorFields FieldsOf(HRESULT result, IErrorInfo* info) noexcept;

/// A new error object: an `ExtendedErrorInfo` where that class can be created, else COM's plain one, else null.
ComPtr<IErrorInfo> BuildErrorInfo(const ErrorFields& fields) noexcept;

/// A new error object that names this module as its source.
ComPtr<IErrorInfo> BuildModuleErrorInfo(HRESULT result, const wchar_t* description, const InnerError& inner,
                                        std::source_location where);

/// The system's text for an HRESULT, without its final line break.
Bstr GetSystemErrorText(LANGID language, HRESULT result);

/// Writes the name and extension of this module's file, cut to fit and zero-terminated.
void GetModuleFileTitle(std::span<wchar_t> buffer);

}  // namespace lumora
