#include "brix_util/ErrorMessages.h"

#include "brix_util/ResourceDllManager.h"

namespace lumora {
namespace {

Bstr MessageText(HRESULT result, UINT messageId, LANGID language) {
    return messageId == 0 ? GetSystemErrorText(language, result) : GetResourceErrorText(language, messageId);
}

}  // namespace

Bstr GetResourceErrorText(LCID locale, UINT id) {
    wchar_t text[1024];
    return Bstr(LoadResourceString(locale, id, text) > 0 ? text : L"Unknown Error");
}

void RaiseErrorWithMessageId(HRESULT result, UINT messageId, const InnerError& inner, LANGID language,
                             std::source_location where) {
    RaiseError(result, MessageText(result, messageId, language).Get(), inner, language, where);
}

HRESULT ReportErrorWithMessageId(HRESULT result, UINT messageId, LANGID language, std::source_location where) noexcept {
    try {
        return CreateAndSetErrorInfo(result, MessageText(result, messageId, language).Get(), {}, where);
    } catch (...) {
        return ReportError(result, language, where);
    }
}

}  // namespace lumora
