#pragma once

// Errors whose message is a string resource. They stand apart from tq_error.h so that a module which raises none of
// them does without the locale library.

#include "brix_util/tq_error.h"

namespace lumora {

/// A string of a locale's resources, cut to 1023 characters; "Unknown Error" when there is none.
Bstr GetResourceErrorText(LCID locale, UINT id);

/// `RaiseError` with a string resource as its message. Number 0 stands for the system's text.
[[noreturn]] void RaiseErrorWithMessageId(HRESULT result, UINT messageId, const InnerError& inner = {},
                                          LANGID language = kDefaultLanguage,
                                          std::source_location where = std::source_location::current());

/// `ReportError` with a string resource as its message. Number 0 stands for the system's text.
HRESULT ReportErrorWithMessageId(HRESULT result, UINT messageId, LANGID language = kDefaultLanguage,
                                 std::source_location where = std::source_location::current()) noexcept;

}  // namespace lumora
