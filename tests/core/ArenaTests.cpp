#include "lumora/core/EPFArenaSink.h"
#include "tests/support/Checks.h"

namespace lumora::test {
namespace {

std::byte* Bytes(EPFArena& arena, size_t size) {
    return static_cast<std::byte*>(arena.Alloc(size, 1));
}

TEST_CASE("an arena fills the roomier of its last two blocks") {
    EPFArena arena;
    std::byte* first = Bytes(arena, 6000);
    Bytes(arena, 6000);
    CHECK(Bytes(arena, 100) == first + 6000);
    CHECK(Bytes(arena, 4140) == first + 6100);

    std::byte* large = Bytes(arena, 20000);
    CHECK(Bytes(arena, 60000) == large + 20000);
}

TEST_CASE("an arena aligns each request and refuses one that would overflow") {
    EPFArena arena;
    CHECK(arena.Alloc(0, 1));
    for (int i = 0; i < 2000; ++i) {
        Bytes(arena, 3);
        REQUIRE_EQ(reinterpret_cast<uintptr_t>(&arena.New<double>()) % alignof(double), 0);
    }
    CHECK_FALSE(arena.Alloc(SIZE_MAX / 4 + 2, 1));
    CHECK_THROWS_AS(arena.NewArray<DWORD>(SIZE_MAX / 4 + 2), std::bad_alloc);
}

TEST_CASE("an arena's sink stores where it has copied a text, and cannot be read") {
    EPFArena arena;
    const wchar_t* text = nullptr;
    EPFArenaSink sink(arena, text);
    wchar_t source[] = L"text";
    ULONG written = 0;
    CHECK_OK(sink.Write(source, sizeof source, &written));
    source[0] = L'n';
    CHECK_EQ(ViewOf(text), L"text");
    CHECK_EQ(written, sizeof source);

    ULONG read = 1;
    CHECK_HR(sink.Read(source, sizeof source, &read), E_NOTIMPL);
    CHECK_EQ(read, 0);
}

}  // namespace
}  // namespace lumora::test
