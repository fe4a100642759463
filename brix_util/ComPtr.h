#pragma once

#include <unknwn.h>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace lumora {

/// Owns one reference to a COM object.
template <class T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    ComPtr(T* object) noexcept : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(ComPtr<U> other) noexcept : object_(other.Detach()) {}

    ~ComPtr() {
        if (object_) object_->Release();
    }

    /// The old object goes last, so that whatever its release sets off finds this pointer in order.
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static ComPtr Adopt(T* object) noexcept {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    T* Get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    /// Lets go of the object and gives the address for an out argument.
    T** Put() noexcept {
        *this = nullptr;
        return &object_;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

    /// Hands the reference to the caller.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

    /// Hands out a new reference, as a COM getter does.
    template <class Interface>
    HRESULT CopyTo(Interface** out) const noexcept {
        if (!out) return E_POINTER;
        *out = ComPtr(*this).Detach();
        return S_OK;
    }

private:
    T* object_ = nullptr;
};

/// An interface of an object; null when there is no object or it refuses.
template <class Interface, class T>
ComPtr<Interface> Query(T* object) noexcept {
    void* answer = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &answer))) return nullptr;
    return ComPtr<Interface>::Adopt(static_cast<Interface*>(answer));
}

template <class Interface, class T>
ComPtr<Interface> Query(const ComPtr<T>& object) noexcept {
    return Query<Interface>(object.Get());
}

/// Whether two pointers lead to one COM object. Two nulls do.
inline bool IsSameObject(IUnknown* a, IUnknown* b) noexcept {
    if (a == b) return true;
    const auto identity = Query<IUnknown>(a);
    return identity && identity.Get() == Query<IUnknown>(b).Get();
}

}  // namespace lumora
