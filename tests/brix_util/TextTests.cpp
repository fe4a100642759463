#include "brix_util/tqbstr.h"
#include "tests/support/Checks.h"

namespace lumora::test {

TEST_CASE("texts compare exactly, and null equals empty") {
    CHECK(CompareBstr(nullptr, L""));
    CHECK(CompareBstr(L"", nullptr));
    CHECK_FALSE(CompareBstr(nullptr, L"a"));
    CHECK_FALSE(CompareBstr(L"Abc", L"abc"));
    CHECK(CompareBstr(L"Abc", L"abc", true));
    CHECK(Bstr(L"a").View() == L"a");
}

}  // namespace lumora::test
