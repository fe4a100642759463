#include "brix_util/InlineWideBuffer.h"
#include "brix_util/tqbstrbuffer.h"
#include "tests/support/Checks.h"

namespace lumora::test {

TEST_CASE("a BSTR buffer keeps its text as it grows") {
    BstrBuffer buffer;
    buffer.Append(nullptr);
    CHECK(buffer.Capacity() == 0);
    buffer.Insert(0, L"bd");
    CHECK(buffer.Capacity() == 3);
    buffer.AppendN(L"efXX", 2);
    CHECK(buffer.Capacity() == 7);
    buffer.Insert(0, L"a");
    buffer.Insert(2, L"c");
    buffer.Insert(99, L"ghijklmnop");
    CHECK(ViewOf(buffer.Data()) == L"abcdefghijklmnop");

    buffer.Data()[2] = L'\0';
    buffer.AppendChar(L'!');
    CHECK_HR(Raised([&] { buffer.AppendN(L"x", SIZE_MAX); }), E_OUTOFMEMORY);

    const Bstr text = buffer.Detach();
    CHECK(text.View() == L"ab!");
    CHECK(SysStringLen(text.Get()) == 3);
    CHECK(buffer.Capacity() == 0);
}

TEST_CASE("an inline buffer grows in doubling steps and stays terminated") {
    InlineWideBuffer buffer;
    std::wstring expected;
    for (const uint32_t capacity : {255, 40960, 2 * 40960, 4 * 40960, 8 * 40960}) {
        while (buffer.Length() < capacity) {
            expected += wchar_t(L'a' + expected.size() % 26);
            buffer.Append(expected.back());
        }
        CHECK(buffer.Capacity() == capacity);
        CHECK((buffer.Data() == expected));
    }
}

TEST_CASE("an inline buffer can append its own text, however much larger than its step") {
    InlineWideBuffer buffer(16);
    buffer.Append(std::wstring(200, L'x'));
    for (int round = 0; round < 4; ++round) buffer.Append(buffer.View());
    CHECK(buffer.View() == std::wstring(3200, L'x'));
}

TEST_CASE("an inline buffer raises when its length would overflow") {
    InlineWideBuffer buffer;
    buffer.Append(L"abc");
    CHECK_THROWS_AS(buffer.Append(L"x", UINT32_MAX - 1), std::bad_alloc);
    CHECK(buffer.View() == L"abc");
}

}  // namespace lumora::test
