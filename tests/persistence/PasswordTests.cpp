#include "persistence/PasswordCodec.h"
#include "persistence/SixBitText.h"
#include "persistence/XmlPasswords.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Codec = bool(std::string_view, char*, size_t&);

/// What a codec yields, or "needs N" when it fails.
std::string Run(Codec codec, std::string_view input, size_t room = 1024) {
    std::string output(room, '\0');
    size_t size = room;
    return codec(input, output.data(), size) ? output.substr(0, size) : "needs " + std::to_string(size);
}

std::string LegacyScrambled(std::string bytes) {
    ScramblePasswordBytes(bytes, bytes.data(), PasswordCodecMode::Legacy);
    return bytes;
}

}  // namespace

TEST_CASE("six-bit text holds a count and groups of three bytes") {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0000"}, {"ab", "0002QB60"}, {"abc", "0003QBFS"}, {"\xFF\xFF\xFF\x80", "0004oooo0P00"}};
    for (const auto& [bytes, text] : cases) {
        CHECK(Run(SixBitTextEncode, bytes) == text);
        CHECK(Run(SixBitTextDecode, text) == bytes);
    }
}

TEST_CASE("a short, miscounted or foreign text is not six-bit text") {
    const std::string_view cutHeader("0000", 3);
    for (const std::string_view text :
         {{}, cutHeader, {"0003QBF"}, {"0004QBFS"}, {"0003QBFp"}, std::string_view("/003QBFS")}) {
        CHECK(Run(SixBitTextDecode, text) == "needs 0");
    }
    CHECK(Run(SixBitTextEncode, std::string(0x1000000, 'a')) == "needs 0");
}

TEST_CASE("a codec without enough room says how much it needs") {
    CHECK(Run(SixBitTextEncode, "abc", 7) == "needs 8");
    CHECK(Run(SixBitTextDecode, "0003QBFS", 5) == "needs 6");
    CHECK(Run(EncryptPasswordText, "abc", 11) == "needs 12");
    CHECK(Run(DecryptPasswordText, Run(EncryptPasswordText, "abc", 12), 5) == "needs 6");
    CHECK(Run(DecryptPasswordText, "raw text", 7) == "needs 8");
}

TEST_CASE("protected bytes are read in the current form and in both legacy forms") {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += char(byte);
    CHECK(Run(DecryptPasswordText, Run(EncryptPasswordText, everyByte)) == everyByte);
    CHECK(Run(DecryptPasswordText, Run(SixBitTextEncode, LegacyScrambled("secret"))) == "secret");
    for (const std::string raw : {"", "z", "z00", "z0003QBF!", "0003QBF!"}) {
        CHECK(Run(DecryptPasswordText, raw) == LegacyScrambled(raw));
    }
}

TEST_CASE("the stored form of a protected value does not change") {
    CHECK(Run(EncryptPasswordText, "secret") == "z0006D`9N9;WD");
}

TEST_CASE("a protected value comes back from its element; an empty one as null") {
    const Element saved = NewElement();
    WritePasswordElement(saved.Get(), L"Password", L"s\u00E9same", nullptr);
    WritePasswordElement(saved.Get(), L"Empty", L"", nullptr);
    WritePasswordElement(saved.Get(), L"Null", nullptr, nullptr);
    WritePasswordElement(saved.Get(), L"Omitted", nullptr, NewContext(kvXmlOmitNullValues).Get());
    CHECK(ChildNames(saved) == L"Password Empty Null");
    CHECK(Attributes(Child(saved, L"Empty")) == L"EncrAlgo=QW8-EncryptPasswordDB");
    CHECK(ChildText(saved, L"Password").starts_with(L"z0006"));

    for (const Element& element : {saved, Reparse(saved)}) {
        for (const wchar_t* name : {L"Empty", L"Null", L"Omitted"}) {
            Bstr value;
            ReadPasswordValue(element.Get(), L"Password", value);
            CHECK(value.View() == L"s\u00E9same");
            ReadPasswordValue(element.Get(), name, value);
            CHECK_FALSE(value);
        }
    }
}

TEST_CASE("a legacy protected value of one character is not lost") {
    Bstr value;
    ReadPasswordText(ParseElement(L"<p>q</p>").Get(), value);
    CHECK(SysStringLen(value.Get()) == 1);
}

TEST_CASE("a protected value that the code page cannot hold is refused") {
    const Element element = NewElement();
    // The second has a look-alike that the conversion would put in its place without saying so.
    for (const wchar_t* value : {L"\u5BC6\u0416\u0E01", L"\u0100"}) {
        CHECK_HR(Raised([&] { WritePasswordElement(element.Get(), L"Password", value, nullptr); }),
                 HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
    }
    CHECK(ChildNames(element).empty());
}

}  // namespace lumora::test
