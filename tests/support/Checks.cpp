#include "tests/support/Checks.h"

#include <cstdio>

namespace lumora::test {

doctest::String toString(Result result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", result.value);
    return text;
}

std::wstring TakeErrorDescription() {
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Put());
    return std::wstring(FieldsOf(S_OK, info.Get()).description.View());
}

std::string Narrow(std::wstring_view text) {
    std::string narrow(3 * text.size(), '\0');
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), int(narrow.size()),
                                      nullptr, nullptr));
    return narrow;
}

namespace {

REGISTER_EXCEPTION_TRANSLATOR(_com_error& error) {
    const ErrorFields fields = FieldsOf(error.Error(), InnerErrorOf(error).info.Get());
    return toString(Result{fields.result}) + " " + Narrow(fields.description.View()).c_str();
}

}  // namespace
}  // namespace lumora::test
