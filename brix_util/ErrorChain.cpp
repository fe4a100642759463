/*
 * Walks from an error through its inner errors and turns what it finds into text, an HRESULT or a
 * new error object. The walk yields a list with the newest error first and the first cause last,
 * and the public functions read from whichever end they need. An empty list means that the error
 * is not extended; they then fall back on the plain COM error. Fields are read from the error
 * objects anew for each use.
 */
#include "brix_util/ErrorChain.h"

#include <set>
#include <string>
#include <vector>

#include "brix_util/WideText.h"
#include "brix_util/tqbstrformat.h"

namespace lumora {
namespace {

HRESULT ResultOf(IExtendedErrorInfo& error) noexcept {
    HRESULT result = S_OK;
    // An error that cannot tell its result still counts as a failure.
    return SUCCEEDED(error.get_Result(&result)) ? result : E_FAIL;
}

ErrorFields ExtendedFieldsOf(IExtendedErrorInfo& error) noexcept {
    ErrorFields fields{.result = ResultOf(error)};
    error.get_Source(fields.source.Put());
    error.get_Description(fields.description.Put());
    error.get_File(fields.file.Put());
    error.get_Line(&fields.line);
    return fields;
}

ErrorFields PlainFieldsOf(const _com_error& error) {
    const ComPtr<IErrorInfo> info = InnerErrorOf(error).info;
    ErrorFields fields = FieldsOf(error.Error(), info.Get());
    // The system's message stands in only when there is no error object; an object with an empty
    // description keeps it empty.
    if (!info) fields.description = Bstr(error.ErrorMessage());
    return fields;
}

/// Newest first; empty when the error is not extended.
std::vector<ComPtr<IExtendedErrorInfo>> ChainOf(const _com_error& error) {
    std::vector<ComPtr<IExtendedErrorInfo>> chain;
    std::set<IUnknown*> identities;  // which the chain keeps alive
    ComPtr<IExtendedErrorInfo> link = FirstFailingError(InnerErrorOf(error).info.Get());
    // Identity is compared through IUnknown, as COM promises one pointer per object for that
    // interface alone. If A leads to B and B back to A, the second insertion of A fails and the
    // chain is A, B.
    while (link && identities.insert(Query<IUnknown>(link).Get()).second) {
        chain.push_back(link);
        ComPtr<IExtendedErrorInfo> inner;
        link->get_InnerError(inner.Put());
        link = FirstFailingError(inner.Get());
    }
    return chain;
}

std::wstring Heading(const ErrorFields& error, unsigned flags) {
    std::wstring heading(flags & kShowSource ? error.source.View() : L"");
    if (flags & kShowResult) {
        // Ten characters and the terminating zero must fit, as in 0x80004005.
        wchar_t result[16];
        FormatWide(result, L"0x%08X", unsigned(error.result));
        // Source and result together read "Engine: 0x80004005"; without a source the colon goes
        // too.
        heading.append(heading.empty() ? L"" : L": ").append(result);
    }
    return heading;
}

std::wstring Paragraph(const ErrorFields& error, unsigned flags) {
    std::wstring text;
    if ((flags & kShowPlace) && !error.file.View().empty()) {
        text = MessageBuilder(L"%1 (%2)\n").AddText(error.file.Get()).AddNumber(error.line).Format().View();
    }
    if (const std::wstring heading = Heading(error, flags); !heading.empty()) text += heading + L'\n';
    return text.append(error.description.View());
}

}  // namespace

InnerError InnerErrorOf(IExtendedErrorInfo* error) noexcept {
    if (!error) return {};
    return {ResultOf(*error), Query<IErrorInfo>(error)};
}

ComPtr<IExtendedErrorInfo> FirstFailingError(IUnknown* error) noexcept {
    LONG count = 0;
    if (const auto list = Query<IExtendedErrorInfoList>(error); list && SUCCEEDED(list->get_Count(&count))) {
        // Entries that cannot be read or that record a success are passed over. If none is left,
        // the list object itself is taken as the error, provided that it is an extended one.
        for (LONG index = 0; index < count; ++index) {
            ComPtr<IExtendedErrorInfo> item;
            if (SUCCEEDED(list->get_Item(index, item.Put())) && item && FAILED(ResultOf(*item))) return item;
        }
    }
    return Query<IExtendedErrorInfo>(error);
}

Bstr ErrorChainSummary(const _com_error& error, unsigned flags) {
    const auto chain = ChainOf(error);
    ErrorFields summary = chain.empty() ? PlainFieldsOf(error) : ExtendedFieldsOf(*chain.front());
    // Each description that is not empty replaces the one before, so the oldest of them stays.
    // "Report failed", "Query failed" and an empty one give "Query failed", while source and
    // result remain those of the newest error.
    for (const auto& link : chain) {
        Bstr description = ExtendedFieldsOf(*link).description;
        if (!description.View().empty()) summary.description = std::move(description);
    }
    return Bstr(Paragraph(summary, flags & ~kShowPlace));
}

Bstr ComposeErrorChainText(const _com_error& error, unsigned flags) {
    const auto chain = ChainOf(error);
    // A plain error is shown with source and HRESULT, whatever flags the caller gave.
    if (chain.empty()) return ErrorChainSummary(error, kShowSource | kShowResult);
    std::wstring text;
    for (const auto& link : chain) {
        if (&link != &chain.front()) text += L"\n\n";
        text += Paragraph(ExtendedFieldsOf(*link), flags);
    }
    return Bstr(text);
}

ComPtr<IErrorInfo> ErrorInfoFromComError(const _com_error& error) {
    ComPtr<IErrorInfo> info = InnerErrorOf(error).info;
    if (Query<IExtendedErrorInfo>(info)) return info;
    ErrorFields fields = FieldsOf(error.Error(), info.Get());
    // The other fields are carried over from the plain error; the summary takes the place of its
    // description, heading included.
    fields.description = ErrorChainSummary(error, kShowSource | kShowResult);
    return BuildErrorInfo(fields);
}

void ThrowFromErrorObject(IUnknown* error) {
    const auto extended = Query<IExtendedErrorInfo>(error);
    // _com_error takes over the reference without adding one, hence the Detach. A null error
    // raises E_FAIL with no information.
    throw _com_error(extended ? ResultOf(*extended) : E_FAIL, Query<IErrorInfo>(error).Detach());
}

HRESULT GetInnermostHResult(const _com_error& error) {
    const auto chain = ChainOf(error);
    return chain.empty() ? error.Error() : ResultOf(*chain.back());
}

}  // namespace lumora
