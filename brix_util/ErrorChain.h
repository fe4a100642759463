#pragma once

// An extended error leads through its inner errors to the first cause. Wherever such a chain holds a list of errors,
// it goes on from the list's first failure; a chain that runs in a circle ends before it repeats itself.

#include "brix_util/ErrorInfo.h"
#include "idl/ExtendedErrorInfo.h"

namespace lumora {

/// What the text of an error shows beside its description.
enum ErrorTextFlags : unsigned { kShowResult = 1, kShowSource = 2, kShowPlace = 4 };

/// An extended error, which may be null, as the cause of another.
InnerError InnerErrorOf(IExtendedErrorInfo* error) noexcept;

/// The first failure of a list of errors, or else the error itself; null for an object that is no extended error.
ComPtr<IExtendedErrorInfo> FirstFailingError(IUnknown* error) noexcept;

/// A line with the newest error's source and HRESULT, as the flags ask, and then the oldest description.
Bstr ErrorChainSummary(const _com_error& error, unsigned flags);

/// A paragraph for each error of the chain, newest first.
Bstr ComposeErrorChainText(const _com_error& error, unsigned flags);

/// The error's own information if that is extended, or else a new error that is described by its summary.
ComPtr<IErrorInfo> ErrorInfoFromComError(const _com_error& error);

/// Raises an error object with the HRESULT that it records, or with E_FAIL when it records none.
[[noreturn]] void ThrowFromErrorObject(IUnknown* error);

/// The HRESULT of the first cause.
HRESULT GetInnermostHResult(const _com_error& error);

}  // namespace lumora
