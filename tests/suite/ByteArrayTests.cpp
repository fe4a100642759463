#include "tests/support/Bytes.h"
#include "tests/support/Objects.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

std::string Read(const ComPtr<IStream>& stream, ULONG wanted) {
    std::string bytes(wanted, '\0');
    ULONG read = 0;
    CheckHResult(stream->Read(bytes.data(), wanted, &read));
    return bytes.substr(0, read);
}

HRESULT Seek(const ComPtr<IStream>& stream, LONGLONG distance, DWORD origin) {
    return stream->Seek({.QuadPart = distance}, origin, nullptr);
}

HRESULT LoadBytes(const ComPtr<ITKVByteArray>& array, const std::wstring& text) {
    return LoadFromElement(array.Get(), ParseElement(L"<Array><Bytes>" + text + L"</Bytes></Array>"));
}

}  // namespace

TEST_CASE("a byte array neither copies nor destroys an array that it borrows, and its clones own their bytes") {
    const OwnedSafeArray borrowed = MakeByteVector(AsBytes("abc"));
    auto array = Create<ITKVByteArray>(CLSID_ByteArray);
    REQUIRE_OK(array->SetArray(borrowed.get(), VARIANT_FALSE));
    const auto shallow = CloneOf(array, false);

    BytesOf(borrowed.get())[0] = 'x';
    CHECK(ContentsOf(array) == "xbc");
    CHECK(ContentsOf(shallow) == "abc");
    CHECK_FALSE(Equal(array, shallow));

    array = nullptr;
    CHECK(std::ranges::equal(BytesOf(borrowed.get()), AsBytes("xbc")));
}

TEST_CASE("a byte array takes null for no bytes, and leaves an array of anything else to the caller") {
    const auto array = NewByteArray("kept");
    SAFEARRAYBOUND bounds[]{{2, 0}, {2, 0}};
    for (const OwnedSafeArray& refused :
         {OwnedSafeArray(SafeArrayCreate(VT_I4, 1, bounds)), OwnedSafeArray(SafeArrayCreate(VT_UI1, 2, bounds))}) {
        CHECK_HR(array->SetArray(refused.get(), VARIANT_TRUE), E_INVALIDARG);
    }
    CHECK(ContentsOf(array) == "kept");
    CHECK_OK(array->SetArray(nullptr, VARIANT_TRUE));
    CHECK(ContentsOf(array) == "");
}

TEST_CASE("a byte array's stream stays within the bytes") {
    const auto array = NewByteArray("abcdef");
    const auto stream = Query<IStream>(array);
    CHECK(Read(stream, 2) == "ab");
    CHECK(Equal(NewByteArray("abcdef"), array));
    CHECK_OK(Seek(stream, 1, STREAM_SEEK_CUR));
    CHECK_HR(Seek(stream, -4, STREAM_SEEK_CUR), STG_E_INVALIDFUNCTION);
    CHECK_HR(Seek(stream, LLONG_MAX, STREAM_SEEK_END), STG_E_INVALIDFUNCTION);
    CHECK(Read(stream, 100) == "def");

    CHECK_OK(Seek(stream, -2, STREAM_SEEK_END));
    const auto target = NewMemoryStream();
    CHECK_OK(stream->CopyTo(target.Get(), {.QuadPart = ULLONG_MAX}, nullptr, nullptr));
    CHECK(ContentsOf(target) == "ef");

    CHECK_OK(Seek(stream, LLONG_MAX, STREAM_SEEK_SET));
    CHECK(Read(stream, 1) == "");
    CHECK_HR(stream->Write("x", 1, nullptr), STG_E_ACCESSDENIED);

    FillByteArray(*array, AsBytes("new"));
    CHECK(Read(stream, 100) == "new");
}

TEST_CASE("a byte array's XML brings every byte back") {
    CHECK(ChildText(SaveToElement(NewByteArray("\xFB\xFFoob").Get()), L"Bytes") == L"+/9vb2I=");

    for (const size_t size : {0, 1, 2, 3, 256, 100'001}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7);
        const auto loaded = NewByteArray("old");
        CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(NewByteArray(bytes).Get()))));
        CHECK((ContentsOf(loaded) == bytes));
    }
}

TEST_CASE("a byte array loads wrapped text, and refuses damaged text without changing") {
    const auto array = NewByteArray("");
    CHECK_OK(LoadBytes(array, L"\n Zm9v\r\n\tYm<![CDATA[E=]]> "));
    for (const wchar_t* damaged : {L"Z", L"Zm9", L"Zm9v=", L"Z===", L"====", L"Zg==Zg==", L"Zm-v", L"Zm9\u0141"}) {
        CAPTURE(damaged);
        CHECK_HR(LoadBytes(array, damaged), E_INVALIDARG);
        CHECK(TakeErrorDescription().ends_with(L"not valid Base64"));
    }
    CHECK(ContentsOf(array) == "fooba");
}

}  // namespace lumora::test
