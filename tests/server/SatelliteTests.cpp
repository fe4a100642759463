#include "brix_util/LocaleLibrary.h"
#include "brix_util/ResourceDllManager.h"
#include "tests/support/ScratchFolder.h"

namespace lumora::test {
namespace {

constexpr LCID kGerman = 1031, kFrench = 1036;

/// A copy of the server in a folder of its own, into which a test puts satellites.
struct Installation {
    /// `satellite` is one of tests/satellites; returns the path that it gets.
    std::wstring Add(const std::wstring& satellite, const std::wstring& localeName) const {
        return folder.Copy(L"..\\satellites\\" + satellite + L".dll", L"Renamed_RES_" + localeName + L".DLL");
    }

    ComPtr<IUnknown> NewObject() const { return server.Create<IUnknown>(CLSID_RuntimeBorder); }

    ScratchFolder folder;
    Server server{folder.Copy(L"Lumora.dll", L"Renamed.dll")};
};

std::wstring NumberKindName(ResourceDllManager& manager, LCID locale) {
    wchar_t text[16];
    return std::wstring(text, manager.LoadResourceString(locale, 101, text));
}

}  // namespace

TEST_CASE_FIXTURE(Installation, "the first lock loads the satellite, and a poll of the idle server frees it") {
    const std::wstring satellite = Add(L"Matching", L"xx");
    CHECK_OK(server.CanUnloadNow());
    CHECK_FALSE(IsLoaded(satellite));

    for (int round = 0; round < 2; ++round) {
        auto object = NewObject();
        CHECK_HR(server.CanUnloadNow(), S_FALSE);
        object = nullptr;
        CHECK(IsLoaded(satellite));
        CHECK_OK(server.CanUnloadNow());
        CHECK_FALSE(IsLoaded(satellite));
    }
}

TEST_CASE_FIXTURE(Installation, "a satellite of another version, of none, or that is no DLL is not kept") {
    for (const wchar_t* rejected : {L"OtherVersion", L"NoVersion"}) {
        const std::wstring satellite = Add(rejected, L"xx");
        REQUIRE(Library(LoadLibraryW(satellite.c_str())));
        CHECK(NewObject());
        CHECK_FALSE(IsLoaded(satellite));
        CHECK_OK(server.CanUnloadNow());
    }
    std::filesystem::resize_file(Add(L"Matching", L"xx"), 10);
    CHECK(NewObject());
}

TEST_CASE_FIXTURE(Installation,
                  "the server looks for its satellite once between two idle polls, and prefers the universal one") {
    const wchar_t* localeName = GetLocaleName(GetDefaultLocaleId());
    REQUIRE_MESSAGE(localeName, "the locale library has no name for the user's locale");
    NewObject();
    const std::wstring local = Add(L"Matching", localeName);
    NewObject();
    CHECK_FALSE(IsLoaded(local));

    CHECK_OK(server.CanUnloadNow());
    NewObject();
    CHECK(IsLoaded(local));

    const std::wstring universal = Add(L"Matching", L"xx");
    CHECK_OK(server.CanUnloadNow());
    NewObject();
    CHECK(IsLoaded(universal));
    CHECK_FALSE(IsLoaded(local));
    CHECK_OK(server.CanUnloadNow());
}

TEST_CASE_FIXTURE(Installation,
                  "the resource manager keeps each locale's satellite, or the lack of one, for its life") {
    const std::wstring german = Add(L"Matching", L"de");
    {
        ResourceDllManager manager;
        manager.SetInstances(server.Module(), server.Module());
        CHECK(NumberKindName(manager, kGerman) == L"Zahl");
        CHECK(NumberKindName(manager, kFrench) == L"Number");
        Add(L"Matching", L"fr");
        CHECK(NumberKindName(manager, kFrench) == L"Number");
        CHECK(IsLoaded(german));
    }
    CHECK_FALSE(IsLoaded(german));
}

}  // namespace lumora::test
