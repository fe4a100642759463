#include "brix_util/ErrorChain.h"
#include "brix_util/ErrorMessages.h"
#include "brix_util/tqbstr.h"
#include "tests/brix_util/TestStrings.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

/// An extended error on the stack. Once it has items it is a list of errors, which no class of ours is.
struct FakeError : IExtendedErrorInfoList, IErrorInfo {
    FakeError(HRESULT result, const wchar_t* description, FakeError* inner = nullptr)
        : result(result), description(description), inner(inner) {}
    ~FakeError() { CHECK(references == 0); }

    _com_error AsComError() { return _com_error(result, this, true); }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IErrorInfo) {
            return ComPtr<IErrorInfo>(this).CopyTo(reinterpret_cast<IErrorInfo**>(out));
        }
        if (iid == IID_IExtendedErrorInfo || (iid == IID_IExtendedErrorInfoList && !items.empty())) {
            return ComPtr(this).CopyTo(reinterpret_cast<IExtendedErrorInfoList**>(out));
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP get_Result(LONG* out) override { return Answer(result, out); }
    STDMETHODIMP get_Source(BSTR* out) override { return CopyBstrOut(L"Fake", out); }
    STDMETHODIMP get_Description(BSTR* out) override { return CopyBstrOut(description, out); }
    STDMETHODIMP get_File(BSTR* out) override { return CopyBstrOut(file, out); }
    STDMETHODIMP get_Line(LONG* out) override { return Answer(12, out); }
    STDMETHODIMP get_InnerError(IExtendedErrorInfo** out) override { return ComPtr(inner).CopyTo(out); }
    STDMETHODIMP get_Count(LONG* out) override { return Answer(LONG(items.size()), out); }
    STDMETHODIMP get_Item(LONG index, IExtendedErrorInfo** out) override { return ComPtr(items.at(index)).CopyTo(out); }
    STDMETHODIMP GetDescription(BSTR* out) override { return get_Description(out); }

#define UNUSED_METHOD(signature)      \
    STDMETHODIMP signature override { \
        return E_NOTIMPL;             \
    }
    // clang-format off
    UNUSED_METHOD(GetTypeInfoCount(UINT*))
    UNUSED_METHOD(GetTypeInfo(UINT, LCID, ITypeInfo**))
    UNUSED_METHOD(GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*))
    UNUSED_METHOD(Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*))
    UNUSED_METHOD(put_Result(LONG))
    UNUSED_METHOD(get_Reserved(LONG*))
    UNUSED_METHOD(put_Reserved(LONG))
    UNUSED_METHOD(put_Source(BSTR))
    UNUSED_METHOD(put_Description(BSTR))
    UNUSED_METHOD(put_File(BSTR))
    UNUSED_METHOD(put_Line(LONG))
    UNUSED_METHOD(put_InnerError(IExtendedErrorInfo*))
    UNUSED_METHOD(Reserved21())
    UNUSED_METHOD(Reserved22())
    UNUSED_METHOD(Reserved23())
    UNUSED_METHOD(Reserved24())
    UNUSED_METHOD(Reserved25())
    UNUSED_METHOD(Reserved26())
    UNUSED_METHOD(Reserved27())
    UNUSED_METHOD(GetGUID(GUID*))
    UNUSED_METHOD(GetSource(BSTR*))
    UNUSED_METHOD(GetHelpFile(BSTR*))
    UNUSED_METHOD(GetHelpContext(DWORD*))
    // clang-format on
#undef UNUSED_METHOD

    static HRESULT Answer(LONG value, LONG* out) {
        *out = value;
        return S_OK;
    }

    HRESULT result;
    const wchar_t* description;
    FakeError* inner;
    const wchar_t* file = nullptr;
    std::vector<FakeError*> items;
    ULONG references = 0;
};

/// An HRESULT for which no system has a text.
constexpr HRESULT kTextless = 0x80040201;

constexpr unsigned kShowAll = kShowResult | kShowSource | kShowPlace;

_com_error PlainError() {
    ComPtr<ICreateErrorInfo> error;
    REQUIRE_OK(CreateErrorInfo(error.Put()));
    error->SetDescription(Bstr(L"plain").Get());
    error->SetSource(Bstr(L"Other").Get());
    error->SetHelpContext(5);
    return _com_error(E_ABORT, Query<IErrorInfo>(error).Detach());
}

}  // namespace

TEST_CASE("a check with a context names it behind the system's text") {
    SetErrorInfoAndReturn(PlainError());
    CheckHResultWithContext(S_FALSE, L"TSLV");
    CHECK(TakeErrorDescription() == L"plain");

    CHECK_HR(Raised([] { CheckHResultWithContext(kTextless, L"TSLV"); }), kTextless);
    CHECK(TakeErrorDescription() == L"IDispatch error #1 - TSLV");
}

TEST_CASE("an error that is raised again without a place stays the same object") {
    const _com_error error = PlainError();
    CHECK_HR(Raised([&] { RaiseCheckedError(error, {}); }), E_ABORT);
    CHECK(InnerErrorOf(ComErrorFromThreadErrorInfo(E_ABORT)).info.Get() == InnerErrorOf(error).info.Get());
}

TEST_CASE("a message number names a string resource") {
    const std::pair<UINT, std::wstring_view> cases[] = {
        {kDeniedId, L"Denied"}, {kMissingId, L"Unknown Error"}, {0, L"Unknown error 0x80040201"}};
    for (const auto& message : cases) {
        CHECK_HR(Raised([&] { RaiseErrorWithMessageId(kTextless, message.first); }), kTextless);
        CHECK(TakeErrorDescription() == message.second);
        CHECK_HR(ReportErrorWithMessageId(kTextless, message.first), kTextless);
        CHECK(TakeErrorDescription() == message.second);
    }
}

TEST_CASE("a chain of errors is summarised and told in full") {
    FakeError silent(E_ABORT, L""), cause(E_POINTER, L"cause", &silent), newest(E_FAIL, L"newest", &cause);
    newest.file = L"a.cpp";
    const _com_error error = newest.AsComError();

    CHECK(ErrorChainSummary(error, 0).View() == L"cause");
    CHECK(ErrorChainSummary(error, kShowResult).View() == L"0x80004005\ncause");
    CHECK(ErrorChainSummary(error, kShowAll).View() == L"Fake: 0x80004005\ncause");
    CHECK(ComposeErrorChainText(error, kShowPlace).View() == L"a.cpp (12)\nnewest\n\ncause\n\n");
    CHECK(ComposeErrorChainText(cause.AsComError(), kShowAll).View() ==
          L"Fake: 0x80004003\ncause\n\nFake: 0x80004004\n");
    CHECK_HR(GetInnermostHResult(error), E_ABORT);
    CHECK(ErrorInfoFromComError(error).Get() == &newest);
}

TEST_CASE("a chain goes on from a list's first failure") {
    FakeError warning(S_FALSE, L"warning"), first(E_POINTER, L"first"), second(E_ABORT, L"second");
    FakeError list(E_FAIL, L"list"), newest(E_FAIL, L"newest", &list);
    list.items = {&warning};
    CHECK(ComposeErrorChainText(newest.AsComError(), 0).View() == L"newest\n\nlist");
    list.items = {&warning, nullptr, &first, &second};
    CHECK(ComposeErrorChainText(newest.AsComError(), 0).View() == L"newest\n\nfirst");
    CHECK(ErrorChainSummary(list.AsComError(), kShowResult).View() == L"0x80004003\nfirst");
}

TEST_CASE("a chain that runs in a circle is told once") {
    FakeError third(E_ABORT, L"c"), second(E_POINTER, L"b", &third), first(E_FAIL, L"a", &second);
    third.inner = &second;
    CHECK(ComposeErrorChainText(first.AsComError(), 0).View() == L"a\n\nb\n\nc");
    CHECK_HR(GetInnermostHResult(first.AsComError()), E_ABORT);
}

TEST_CASE("an error that is not extended speaks for itself") {
    CHECK(ComposeErrorChainText(PlainError(), 0).View() == L"Other: 0x80004004\nplain");
    CHECK(ComposeErrorChainText(_com_error(kTextless), 0).View() == L"0x80040201\nIDispatch error #1");
    CHECK_HR(GetInnermostHResult(PlainError()), E_ABORT);

    const ErrorFields rebuilt = FieldsOf(E_ABORT, ErrorInfoFromComError(PlainError()).Get());
    CHECK(rebuilt.description.View() == L"Other: 0x80004004\nplain");
    CHECK(rebuilt.source.View() == L"Other");
    CHECK(rebuilt.helpContext == 5);
}

TEST_CASE("an error object is raised with the HRESULT that it records") {
    FakeError error(E_POINTER, L"recorded");
    CHECK_HR(Raised([&] { ThrowFromErrorObject(static_cast<IErrorInfo*>(&error)); }), E_POINTER);
    CHECK(TakeErrorDescription() == L"recorded");
    CHECK_HR(Raised([] { ThrowFromErrorObject(nullptr); }), E_FAIL);
    CHECK_HR(InnerErrorOf(&error).result, E_POINTER);
}

}  // namespace lumora::test
