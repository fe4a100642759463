/*
 * Turns a problem with a record into a raised error whose text says which record it was. Both
 * forms of Refuse and Unreadable build that text through Describe, and none of them returns to its
 * caller.
 */
#include "lumora/EPFObjectModel/stream/RecordPlace.h"

#include "brix_util/tq_error.h"
#include "brix_util/tqbstrformat.h"

namespace lumora {
namespace {

Bstr Describe(const RecordPlace& place, HRESULT result, const wchar_t* reason) {
    // The tag is added even when the pattern leaves out %3, so that the reason stays %4.
    return MessageBuilder(place.tag ? L"%1 - record %2 (tag %3) %4" : L"%1 - record %2 %4")
        .AddText(GetSystemErrorText(kDefaultLanguage, result).Get())
        .AddNumber(place.position)
        .AddNumber(place.tag)
        .AddText(reason)
        .Format();
}

}  // namespace

void RecordPlace::Refuse(const wchar_t* reason, std::source_location where) const {
    Refuse(E_FAIL, reason, where);
}

void RecordPlace::Refuse(HRESULT result, const wchar_t* reason, std::source_location where) const {
    RaiseError(result, Describe(*this, result, reason).Get(), {}, kDefaultLanguage, where);
}

void RecordPlace::Unreadable(HRESULT result, std::source_location where) const {
    // Taken before the message is built, since calls made for that could replace the thread's
    // error information.
    const InnerError cause = InnerErrorOf(ComErrorFromThreadErrorInfo(result));
    RaiseError(result, Describe(*this, result, L"cannot be read").Get(), cause, kDefaultLanguage, where);
}

}  // namespace lumora
