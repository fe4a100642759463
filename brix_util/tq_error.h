#pragma once

// Inside the server a failure travels as a thrown `_com_error`. It leaves through `Guarded`, as an HRESULT with the
// thread's error information set.

#include <comdef.h>

#include <source_location>
#include <type_traits>

#include "brix_util/ErrorInfo.h"

namespace lumora {

/// A COM error object for a failed call, which takes the thread's error information along.
_com_error ComErrorFromThreadErrorInfo(HRESULT result) noexcept;

/// Raises an error anew, naming this module and a place; its own information becomes the inner error. Without a
/// place (`{}`) it is raised as it is.
[[noreturn]] void RaiseCheckedError(const _com_error& error,
                                    std::source_location where = std::source_location::current());

/// Raises a new error. Without a message it gets the system's text for the HRESULT.
[[noreturn]] void RaiseError(HRESULT result, const wchar_t* message = nullptr, const InnerError& inner = {},
                             LANGID language = kDefaultLanguage,
                             std::source_location where = std::source_location::current());

namespace detail {
[[noreturn, gnu::cold]] void RaiseChecked(HRESULT result, std::source_location where);
[[noreturn, gnu::cold]] void RaiseUnchanged(HRESULT result);
[[noreturn, gnu::cold]] void RaiseOfferedBy(HRESULT result, IUnknown* callee, REFIID iid);
HRESULT ResultOfCaughtException(HRESULT whenOutOfMemory, std::source_location where) noexcept;
}  // namespace detail

/// Raises a failed call as an error that names the caller's file and line and has the callee's as its cause.
inline void CheckHResult(HRESULT result, std::source_location where = std::source_location::current()) {
    if (FAILED(result)) detail::RaiseChecked(result, where);
}

/// Raises a failed call as "system text - context", without a cause. The context names what could not be had.
void CheckHResultWithContext(HRESULT result, const wchar_t* context,
                             std::source_location where = std::source_location::current());

/// Raises a failed call with the callee's own error information, adding nothing to it.
inline void PassOnFailure(HRESULT result) {
    if (FAILED(result)) detail::RaiseUnchanged(result);
}

/// Raises a failed call with the error information that the callee offers for the interface of the call, and with
/// none when it offers none: the thread may still hold an earlier, unrelated failure's.
inline void PassOnFailureOf(HRESULT result, IUnknown* callee, REFIID iid) {
    if (FAILED(result)) detail::RaiseOfferedBy(result, callee, iid);
}

/// Makes the error's information, or none, the thread's, and returns its HRESULT.
HRESULT SetErrorInfoAndReturn(const _com_error& error) noexcept;

/// Makes a new error the thread's, and returns its HRESULT.
HRESULT CreateAndSetErrorInfo(HRESULT result, const wchar_t* text, const InnerError& inner = {},
                              std::source_location where = std::source_location::current()) noexcept;

/// `CreateAndSetErrorInfo` with the system's text for the HRESULT.
HRESULT ReportError(HRESULT result, LANGID language = kDefaultLanguage,
                    std::source_location where = std::source_location::current()) noexcept;

/// The boundary of an interface method: runs a body that returns an HRESULT or nothing, and lets no exception out.
/// An exception of the standard library becomes E_UNEXPECTED; some methods promise another result for `bad_alloc`.
template <class Body>
HRESULT Guarded(Body&& body, HRESULT whenOutOfMemory = E_UNEXPECTED,
                std::source_location where = std::source_location::current()) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return detail::ResultOfCaughtException(whenOutOfMemory, where);
    }
}

}  // namespace lumora
