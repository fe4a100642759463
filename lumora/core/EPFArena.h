#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "brix_util/tq_error.h"
#include "lumora/core/Instance.h"

namespace lumora {

/// The memory of one read's texts, arrays and lists. Nothing in it moves or is freed before the arena is, which is
/// when the last object that points into it has gone.
class EPFArena {
public:
    static constexpr size_t kBlockSize = 10240;

    /// Uninitialised memory, or null when it cannot be had. The alignment is a fundamental one.
    void* Alloc(size_t size, size_t alignment) noexcept;

    /// Zeroed values. Like the next two it throws `std::bad_alloc`.
    template <class T>
    std::span<T> NewArray(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "an arena runs no destructors");
        void* memory = count <= SIZE_MAX / sizeof(T) ? Alloc(count * sizeof(T), alignof(T)) : nullptr;
        if (!memory) throw std::bad_alloc();
        const std::span values(static_cast<T*>(memory), count);
        std::uninitialized_value_construct(values.begin(), values.end());
        return values;
    }

    template <class T>
    T& New() {
        return NewArray<T>(1).front();
    }

    /// A zero-terminated copy.
    const wchar_t* CopyText(std::wstring_view text);

    /// Holds an object that the arena's contents point at without a reference. It must not keep the arena alive.
    void Hold(ComPtr<IUnknown> object) { held_.push_back(std::move(object)); }

private:
    struct FreeSpace {
        void* start = nullptr;
        size_t size = 0;

        void* Take(size_t wanted, size_t alignment) noexcept;
    };

    void* AllocInNewBlock(size_t size) noexcept;

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    /// The rest of the one block that still serves requests.
    FreeSpace free_;
    std::vector<ComPtr<IUnknown>> held_;
};

using SharedArena = std::shared_ptr<EPFArena>;

/// Makes an object that may be given pointers into an arena.
template <class T>
Ref<T> MakeBorrower(const SharedArena& arena) {
    Ref<T> object = Make<T>();
    object->KeepAlive(arena);
    return object;
}

}  // namespace lumora
