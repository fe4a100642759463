#pragma once

#include <objbase.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>

namespace lumora {

struct TaskMemoryDeleter {
    void operator()(void* block) const noexcept { CoTaskMemFree(block); }
};

/// Owns a block of COM's task memory.
template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;

/// A zero-terminated copy of a text in task memory. Raises `std::bad_alloc`.
template <class Char>
TaskMemory<Char> CopyToTaskMemory(std::basic_string_view<Char> text) {
    TaskMemory<Char> copy(static_cast<Char*>(CoTaskMemAlloc((text.size() + 1) * sizeof(Char))));
    if (!copy) throw std::bad_alloc();
    *std::copy(text.begin(), text.end(), copy.get()) = Char{};
    return copy;
}

}  // namespace lumora
