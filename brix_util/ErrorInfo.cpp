/*
 * Moves error details between COM error objects and a plain structure, and builds new error
 * objects from that structure. Building tries the extended class first and falls back on COM's
 * own, then fills in the standard fields through the interface that both share. A cause is
 * converted on the way, which calls the builder again. The remaining functions supply the texts:
 * the system's message for an HRESULT and the file name of this module.
 */
#include "brix_util/ErrorInfo.h"

#include <memory>
#include <string>

#include "brix_util/ThisModule.h"
#include "brix_util/WideText.h"
#include "idl/ExtendedErrorInfo.h"

namespace lumora {
namespace {

/// A chain is made of extended errors only, so a plain cause is copied into one.
ComPtr<IExtendedErrorInfo> AsExtended(const InnerError& inner) noexcept {
    // A cause without an error object adds no link to the chain, whatever its HRESULT.
    if (!inner.info) return nullptr;
    if (auto extended = Query<IExtendedErrorInfo>(inner.info)) return extended;
    // This goes one level deep, since the fields read from a plain error have no inner error.
    // Where only COM's plain object can be made, the query finds no extended interface and the
    // result is null.
    return Query<IExtendedErrorInfo>(BuildErrorInfo(FieldsOf(inner.result, inner.info.Get())));
}

ComPtr<ICreateErrorInfo> CreateExtendedError(const ErrorFields& fields) noexcept {
    ComPtr<IExtendedErrorInfo> error;
    if (FAILED(
            CoCreateInstance(CLSID_ExtendedErrorInfo, nullptr, CLSCTX_ALL, IID_IExtendedErrorInfo, error.PutVoid()))) {
        return nullptr;
    }
    error->put_Result(fields.result);
    error->put_Source(fields.source.Get());
    error->put_Description(fields.description.Get());
    error->put_File(fields.file.Get());
    error->put_Line(fields.line);
    error->put_InnerError(AsExtended(fields.inner).Get());
    // The caller sets the standard fields through this interface; if the object lacks it, the null
    // makes the caller use COM's plain error.
    return Query<ICreateErrorInfo>(error);
}

std::wstring SystemMessage(LANGID language, HRESULT result) {
    wchar_t* text = nullptr;
    // Inserts are ignored because some system messages hold placeholders such as %1, for which
    // there are no arguments here. On failure the text stays null and an empty string is returned.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   result, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, &LocalFree);
    return std::wstring(ViewOf(text));
}

}  // namespace

InnerError InnerErrorOf(const _com_error& error) noexcept {
    // ErrorInfo() hands out a reference of its own, so it is adopted; adding another would leak
    // the object.
    return {error.Error(), ComPtr<IErrorInfo>::Adopt(error.ErrorInfo())};
}

ErrorFields FieldsOf(HRESULT result, IErrorInfo* info) noexcept {
    ErrorFields fields{.result = result};
    // Without an error object the result alone is set and the other fields keep their defaults,
    // such as -1 for the line.
    if (info) {
        info->GetDescription(fields.description.Put());
        info->GetGUID(&fields.guid);
        info->GetHelpContext(&fields.helpContext);
        info->GetHelpFile(fields.helpFile.Put());
        info->GetSource(fields.source.Put());
    }
    return fields;
}

ComPtr<IErrorInfo> BuildErrorInfo(const ErrorFields& fields) noexcept {
    ComPtr<ICreateErrorInfo> error = CreateExtendedError(fields);
    // The plain object has no place for result, file, line or inner error, so these are lost on
    // this path.
    if (!error && FAILED(CreateErrorInfo(error.Put()))) return nullptr;
    error->SetDescription(fields.description.Get());
    error->SetSource(fields.source.Get());
    error->SetGUID(fields.guid);
    error->SetHelpContext(fields.helpContext);
    error->SetHelpFile(fields.helpFile.Get());
    return Query<IErrorInfo>(error);
}

ComPtr<IErrorInfo> BuildModuleErrorInfo(HRESULT result, const wchar_t* description, const InnerError& inner,
                                        std::source_location where) {
    wchar_t title[MAX_PATH];
    GetModuleFileTitle(title);
    const std::string_view file = where.file_name();
    return BuildErrorInfo({.result = result,
                           .description = Bstr(description),
                           .source = Bstr(title),
                           .file = Bstr(std::wstring(file.begin(), file.end())),
                           .line = LONG(where.line()),
                           .inner = inner});
}

Bstr GetSystemErrorText(LANGID language, HRESULT result) {
    // The requested language comes first, then the user's default, and last a text with the bare
    // number, such as "Unknown error 0x80041234".
    std::wstring text = SystemMessage(language, result);
    if (text.empty()) text = SystemMessage(kDefaultLanguage, result);
    if (text.empty()) {
        wchar_t fallback[32];
        FormatWide(fallback, L"Unknown error 0x%0lX", result);
        return Bstr(fallback);
    }
    // "Access denied.\r\n" loses both characters, and a lone "\n" before the end of the text goes
    // as well. A text that is nothing but one line feed is left as it is.
    if (text.size() > 1 && text.ends_with(L'\n')) {
        text.pop_back();
        if (text.ends_with(L'\r')) text.pop_back();
    }
    return Bstr(text);
}

void GetModuleFileTitle(std::span<wchar_t> buffer) {
    const std::wstring path = ModulePath(ThisModule());
    // "C:\App\Report.dll" gives "Report.dll". Without a separator the search returns npos, which
    // wraps to 0 when 1 is added, so the whole path is used.
    CopyWide(buffer, path.substr(path.find_last_of(L"\\/") + 1));
}

}  // namespace lumora
