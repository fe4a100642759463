/*
 * Reads the server DLL's resources and compares them with fixed values. Scripts, strings and the
 * bitmap come from the loaded module, and the version block from the file on disk. `Resource`
 * gives the raw bytes of one resource, or nothing, so that a missing one can be compared like any
 * other.
 */
#include <winver.h>

#include <set>

#include "tests/support/Server.h"

namespace lumora::test {
namespace {

/// Empty when there is no such resource.
std::string_view Resource(const wchar_t* type, UINT number) {
    const HMODULE module = LumoraServer().Module();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(number), type);
    if (!found) return {};
    // The view points into the module itself: there is nothing to free, and it is good only while
    // the DLL stays loaded.
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

}  // namespace

TEST_CASE("the server carries one registry script under 68 numbers") {
    // From 102 to 180 there are 79 numbers, and without these 11 there remain 68.
    const std::set<UINT> gaps{113, 116, 130, 131, 135, 136, 140, 152, 154, 161, 172};
    const std::string_view script = Resource(L"REGISTRY", 102);
    CHECK(script.starts_with("HKCR"));
    // Goes beyond both ends of the range, so that a script under a stray number is noticed too.
    for (UINT number = 0; number < 300; ++number) {
        INFO("number ", number);
        const bool used = number >= 102 && number <= 180 && !gaps.contains(number);
        CHECK(Resource(L"REGISTRY", number) == (used ? script : ""));
    }
}

TEST_CASE("the server carries its name, the names of field and object kinds, and a 24-bit bitmap") {
    std::wstring strings;
    // Starts one number early and ends one late. 99 and 118 have no string and add only their bar,
    // hence one bar at the start and two at the end.
    for (UINT number = 99; number <= 118; ++number) {
        wchar_t text[32];
        strings.append(text, LoadStringW(LumoraServer().Module(), number, text, std::size(text))).append(L"|");
    }
    CHECK(strings ==
          L"|Lumora|Number|Currency|Date|Time|Boolean|DateTime|Memo|String|Map|Text Object|Cross-Tab|Chart|"
          L"Blob|Subreport|OLE Object|OLAP Grid|OLAP SectionHead||");

    const std::string_view bitmap = Resource(RT_BITMAP, 201);
    REQUIRE(bitmap.size() > sizeof(BITMAPINFOHEADER));
    // A bitmap resource begins with this header, without the file header of a .bmp file.
    CHECK(reinterpret_cast<const BITMAPINFOHEADER*>(bitmap.data())->biBitCount == 24);
}

TEST_CASE("the server's version block names it and says that it registers itself") {
    const std::wstring path = BesideProgram(L"Lumora.dll");
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    REQUIRE(GetFileVersionInfoW(path.c_str(), 0, DWORD(block.size()), block.data()));
    // The pointers that this returns lead into `block`.
    const auto query = [&](const std::wstring& key) {
        void* value = nullptr;
        UINT length = 0;
        REQUIRE(VerQueryValueW(block.data(), key.c_str(), &value, &length));
        return value;
    };

    const std::pair<std::wstring, std::wstring> entries[] = {
        {L"FileDescription", L"Lumora Module"},
        {L"ProductName", L"Lumora Module"},
        {L"InternalName", L"Lumora"},
        {L"OriginalFilename", L"Lumora.DLL"},
        {L"FileVersion", L"12.0.0.840"},
        {L"ProductVersion", L"12.0.0.840"},
        {L"OLESelfRegister", L""},
    };
    for (const auto& [name, text] : entries) {
        CHECK(ViewOf(static_cast<const wchar_t*>(query(L"\\StringFileInfo\\040904B0\\" + name))) == text);
    }
    const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(query(L"\\"));
    // Each field packs two numbers of 16 bits: 12.0 is 12 in the upper half, and 0.840 is plain
    // 840.
    CHECK(numbers->dwFileVersionMS == 12 << 16);
    CHECK(numbers->dwFileVersionLS == 840);
}

}  // namespace lumora::test
