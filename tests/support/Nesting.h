#pragma once

#include <functional>

#include "tests/support/Checks.h"

namespace lumora::test {

inline void CheckTooDeep(HRESULT result) {
    CHECK_HR(result, E_FAIL);
    CHECK(TakeErrorDescription().starts_with(L"More than 512 objects are nested"));
}

/// Runs on a thread with the stack that Windows gives by default.
inline void OnOneMegabyteStack(std::function<void()> body) {
    const auto run = [](void* function) WINAPI -> DWORD {
        CHECK_NOTHROW((*static_cast<std::function<void()>*>(function))());
        return SetErrorInfo(0, nullptr);
    };
    const HANDLE thread = CreateThread(nullptr, 1 << 20, run, &body, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    REQUIRE(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

}  // namespace lumora::test
