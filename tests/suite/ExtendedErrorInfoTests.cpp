#include "brix_util/ErrorChain.h"
#include "tests/support/Objects.h"

namespace lumora::test {
namespace {

template <class Body>
_com_error Caught(Body body) {
    return ComErrorFromThreadErrorInfo(Raised(body));
}

std::wstring Place(const std::source_location& where) {
    return L"tests/suite/ExtendedErrorInfoTests.cpp (" + std::to_wstring(where.line()) + L")\n";
}

}  // namespace

TEST_CASE("errors raised for one another form a chain of the stand-in's objects") {
    const auto first = std::source_location::current();
    const auto second = std::source_location::current();
    const auto third = std::source_location::current();
    const _com_error checked =
        Caught([&] { CheckHResult(CreateAndSetErrorInfo(E_POINTER, L"cause", {}, first), second); });
    const _com_error error =
        Caught([&] { RaiseError(E_FAIL, L"newest", InnerErrorOf(checked), kDefaultLanguage, third); });

    CHECK(ComposeErrorChainText(error, kShowPlace | kShowResult).View() ==
          Place(third) + L"0x80004005\nnewest\n\n" + Place(second) + L"0x80004003\ncause\n\n" + Place(first) +
              L"0x80004003\ncause");
    CHECK(ErrorChainSummary(error, kShowSource | kShowResult).View() == L"LumoraTests.exe: 0x80004005\ncause");
    CHECK_HR(GetInnermostHResult(error), E_POINTER);

    const ComPtr<IErrorInfo> info = ErrorInfoFromComError(error);
    CHECK(info.Get() == InnerErrorOf(error).info.Get());
    CHECK_HR(Raised([&] { ThrowFromErrorObject(GET(Query<IExtendedErrorInfo>(info), InnerError).Get()); }), E_POINTER);
}

TEST_CASE("a plain cause keeps its identifier and help when it joins a chain") {
    ComPtr<ICreateErrorInfo> plain;
    REQUIRE_OK(CreateErrorInfo(plain.Put()));
    plain->SetGUID(IID_IStream);
    plain->SetHelpFile(Bstr(L"host.chm").Get());
    plain->SetHelpContext(5);

    const auto error = BuildErrorInfo({.result = E_FAIL, .inner = {E_ABORT, Query<IErrorInfo>(plain)}});
    const InnerError cause = InnerErrorOf(GET(Query<IExtendedErrorInfo>(error), InnerError).Get());
    const ErrorFields fields = FieldsOf(cause.result, cause.info.Get());
    CHECK_HR(fields.result, E_ABORT);
    CHECK((fields.guid == IID_IStream));
    CHECK(fields.helpFile.View() == L"host.chm");
    CHECK(fields.helpContext == 5);
}

}  // namespace lumora::test
