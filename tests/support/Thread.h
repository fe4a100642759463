#pragma once

#include <functional>
#include <memory>

#include "brix_util/tq_error.h"

namespace lumora::test {

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

/// Takes over a new handle. Raises the failure to make it.
inline Handle OwnHandle(HANDLE handle) {
    if (!handle) RaiseError(HRESULT_FROM_WIN32(GetLastError()));
    return Handle(handle, &CloseHandle);
}

/// Runs a body on a new thread of the multithreaded apartment. The body raises what goes wrong, because doctest's
/// checks are for the main thread only.
class Thread {
public:
    explicit Thread(std::function<void()> body)
        : body_(std::move(body)), handle_(OwnHandle(CreateThread(nullptr, 0, Run, this, 0, nullptr))) {}
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread() { Join(); }

    /// Waits for the thread's end, and gives the HRESULT that the body raised; S_OK when it raised none.
    HRESULT Join() const noexcept {
        WaitForSingleObject(handle_.get(), INFINITE);
        return result_;
    }

private:
    static DWORD WINAPI Run(void* argument) {
        Thread& self = *static_cast<Thread*>(argument);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        self.result_ = Guarded(self.body_);
        SetErrorInfo(0, nullptr);
        CoUninitialize();
        return 0;
    }

    std::function<void()> body_;
    HRESULT result_ = S_OK;
    Handle handle_;
};

}  // namespace lumora::test
