/*
 * Turns failed HRESULTs into _com_error exceptions and exceptions back into HRESULTs, with the
 * description carried by an IErrorInfo object. The raising functions build that object or take it
 * from the thread; at a COM boundary ResultOfCaughtException puts it back on the thread and
 * returns the code. GetErrorInfo removes the object from the thread, so it has to be fetched right
 * after the failing call, before another call replaces it.
 */
#include "brix_util/tq_error.h"

#include <new>

#include "brix_util/tqbstrformat.h"

namespace lumora {

_com_error ComErrorFromThreadErrorInfo(HRESULT result) noexcept {
    ComPtr<IErrorInfo> info;
    if (FAILED(result)) GetErrorInfo(0, info.Put());
    // _com_error takes over the reference without adding one, hence Detach.
    return _com_error(result, info.Detach());
}

void RaiseCheckedError(const _com_error& error, std::source_location where) {
    if (where.line() == 0) throw error;
    const InnerError inner = InnerErrorOf(error);
    const Bstr description = inner.info ? FieldsOf(inner.result, inner.info.Get()).description  //
                                        : Bstr(error.ErrorMessage());
    ComPtr<IErrorInfo> info = BuildModuleErrorInfo(inner.result, description.Get(), inner, where);
    // If no new error object was made, the original error still says more than a bare code.
    if (!info) throw error;
    throw _com_error(inner.result, info.Detach());
}

void RaiseError(HRESULT result, const wchar_t* message, const InnerError& inner, LANGID language,
                std::source_location where) {
    // Without a message the system's text for the HRESULT is used, in the language asked for.
    const Bstr text = message ? Bstr(message) : GetSystemErrorText(language, result);
    throw _com_error(result, BuildModuleErrorInfo(result, text.Get(), inner, where).Detach());
}

void CheckHResultWithContext(HRESULT result, const wchar_t* context, std::source_location where) {
    if (SUCCEEDED(result)) return;
    const _com_error error = ComErrorFromThreadErrorInfo(result);
    // Gives, for instance, "Access is denied. - Opening the report".
    const Bstr message = MessageBuilder(L"%1 - %2").AddText(error.ErrorMessage()).AddText(context).Format();
    RaiseError(result, message.Get(), {}, kDefaultLanguage, where);
}

HRESULT SetErrorInfoAndReturn(const _com_error& error) noexcept {
    // A null error object clears the thread's, so an older description cannot be taken for this
    // error's.
    SetErrorInfo(0, InnerErrorOf(error).info.Get());
    return error.Error();
}

HRESULT CreateAndSetErrorInfo(HRESULT result, const wchar_t* text, const InnerError& inner,
                              std::source_location where) noexcept {
    ComPtr<IErrorInfo> info;
    try {
        info = BuildModuleErrorInfo(result, text, inner, where);
    } catch (...) {
        // Without memory for the description the HRESULT must speak for itself.
    }
    // After an exception `info` is null, and this call then removes any older error object.
    SetErrorInfo(0, info.Get());
    return result;
}

HRESULT ReportError(HRESULT result, LANGID language, std::source_location where) noexcept {
    // Fetching the system text may throw, and this function is noexcept; the second attempt does
    // without a text.
    try {
        return CreateAndSetErrorInfo(result, GetSystemErrorText(language, result).Get(), {}, where);
    } catch (...) {
        return CreateAndSetErrorInfo(result, nullptr, {}, where);
    }
}

void detail::RaiseChecked(HRESULT result, std::source_location where) {
    RaiseCheckedError(ComErrorFromThreadErrorInfo(result), where);
}

void detail::RaiseUnchanged(HRESULT result) {
    throw ComErrorFromThreadErrorInfo(result);
}

void detail::RaiseOfferedBy(HRESULT result, IUnknown* callee, REFIID iid) {
    // Taken in any case, so that what the callee does not vouch for is gone from the thread.
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Put());
    const auto support = Query<ISupportErrorInfo>(callee);
    // InterfaceSupportsErrorInfo says no with S_FALSE, which is a success code, so the test must
    // be for S_OK itself.
    if (!support || support->InterfaceSupportsErrorInfo(iid) != S_OK) info = nullptr;
    throw _com_error(result, info.Detach());
}

// Call it only inside a catch handler: the bare `throw` rethrows the current exception to sort it
// by type, and with none it ends the program.
HRESULT detail::ResultOfCaughtException(HRESULT whenOutOfMemory, std::source_location where) noexcept {
    try {
        throw;
    } catch (const _com_error& error) {
        return SetErrorInfoAndReturn(error);
    } catch (const std::bad_alloc&) {
        // E_OUTOFMEMORY gets no error object: making one is what may just have failed.
        if (whenOutOfMemory == E_OUTOFMEMORY) return SetErrorInfoAndReturn(_com_error(E_OUTOFMEMORY));
        // With any other code the caller still gets a description, as far as memory allows.
        return ReportError(whenOutOfMemory, kDefaultLanguage, where);
    } catch (...) {
        return ReportError(E_UNEXPECTED, kDefaultLanguage, where);
    }
}

}  // namespace lumora
