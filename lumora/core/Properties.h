#pragma once

// Properties without logic, one line each. A macro declares the member `Name_` and the accessors `get_Name` and
// `put_Name`. Where it takes a last, optional argument, that says how the getter meets a null out pointer.

#include <type_traits>

#include "brix_util/Variant.h"
#include "brix_util/tq_error.h"
#include "lumora/core/Instance.h"
#include "lumora/core/Text.h"

namespace lumora {

/// A flag that hands back the very 16 bits that it was given. Copy, compare and XML see only whether they are zero.
struct RawFlag {
    VARIANT_BOOL value;
};

template <class T>
HRESULT GetValue(std::type_identity_t<T> value, T* out, HRESULT whenNull = E_POINTER) noexcept {
    if (!out) return whenNull;
    *out = value;
    return S_OK;
}

template <class T>
HRESULT PutValue(T& member, std::type_identity_t<T> value) noexcept {
    member = std::move(value);
    return S_OK;
}

inline HRESULT GetFlag(bool flag, VARIANT_BOOL* out, HRESULT whenNull = E_POINTER) noexcept {
    return GetValue(ToVariantBool(flag), out, whenNull);
}

inline HRESULT BorrowText(Text& member, const wchar_t* text) noexcept {
    member.Borrow(text);
    return S_OK;
}

template <class Interface>
HRESULT GetReference(const ComPtr<Interface>& member, Interface** out, HRESULT whenNull = E_POINTER) noexcept {
    return out ? member.CopyTo(out) : whenNull;
}

/// Whether a getter that is given a null out pointer makes its object before it fails.
enum class OnNullOut { kMakeAnyway, kMakeNothing };

/// Makes the object when there is none yet.
template <class Class, class Interface>
HRESULT GetLazyReference(ComPtr<Interface>& member, Interface** out,
                         OnNullOut onNullOut = OnNullOut::kMakeAnyway) noexcept {
    if (!out && onNullOut == OnNullOut::kMakeNothing) return E_POINTER;
    if (out) *out = nullptr;
    return Guarded(
        [&] {
            if (!member) member = Make<Class>();
            CheckHResult(member.CopyTo(out));
        },
        E_OUTOFMEMORY);
}

HRESULT GetVariant(const VARIANT& member, VARIANT* out) noexcept;
/// Keeps the old value when the new one cannot be copied.
HRESULT PutVariant(Variant& member, const VARIANT& value) noexcept;

}  // namespace lumora

// clang-format off

#define LUMORA_MEMBER(Type, Name, initial) protected: Type Name##_{initial}; public:

/// A number, a colour or an enumerated value.
#define LUMORA_VALUE(Type, Name, initial, ...) LUMORA_MEMBER(Type, Name, initial) \
    STDMETHODIMP get_##Name(Type* out) final { return GetValue(Name##_, out __VA_OPT__(,) __VA_ARGS__); } \
    STDMETHODIMP put_##Name(Type value) final { return PutValue(Name##_, value); }

/// A flag that any value but zero sets.
#define LUMORA_FLAG(Name, initial, ...) LUMORA_MEMBER(bool, Name, initial) \
    STDMETHODIMP get_##Name(VARIANT_BOOL* out) final { return GetFlag(Name##_, out __VA_OPT__(,) __VA_ARGS__); } \
    STDMETHODIMP put_##Name(VARIANT_BOOL value) final { return PutValue(Name##_, value != VARIANT_FALSE); }

/// A flag that only VARIANT_TRUE itself sets.
#define LUMORA_EXACT_FLAG(Name, initial) LUMORA_MEMBER(bool, Name, initial) \
    STDMETHODIMP get_##Name(VARIANT_BOOL* out) final { return GetFlag(Name##_, out); } \
    STDMETHODIMP put_##Name(VARIANT_BOOL value) final { return PutValue(Name##_, value == VARIANT_TRUE); }

#define LUMORA_RAW_FLAG(Name, initial) LUMORA_MEMBER(RawFlag, Name, ToVariantBool(initial)) \
    STDMETHODIMP get_##Name(VARIANT_BOOL* out) final { return GetValue(Name##_.value, out); } \
    STDMETHODIMP put_##Name(VARIANT_BOOL value) final { return PutValue(Name##_.value, value); }

/// A text that starts as null and ends at its first zero.
#define LUMORA_TEXT(Name) LUMORA_MEMBER(Text, Name, ) \
    STDMETHODIMP get_##Name(BSTR* out) final { return CopyBstrOut(Name##_.Get(), out); } \
    STDMETHODIMP put_##Name(BSTR value) final { return Name##_.Assign(value); }

/// A text that starts as null and is kept whole, zeros inside it included.
#define LUMORA_WHOLE_TEXT(Name) LUMORA_MEMBER(Text, Name, ) \
    STDMETHODIMP get_##Name(BSTR* out) final { return Name##_.CopyOut(out); } \
    STDMETHODIMP put_##Name(BSTR value) final { return Name##_.AssignWhole(value); }

/// A text with the raw accessors `getName` and `setName` too, which copy nothing.
#define LUMORA_BORROWABLE_TEXT(Name) LUMORA_TEXT(Name) \
    STDMETHODIMP get##Name(LPCWSTR* out) final { return GetValue(Name##_.Get(), out); } \
    STDMETHODIMP set##Name(LPCWSTR value) final { return BorrowText(Name##_, value); }

/// A text that is only ever borrowed, and so can be set through its raw accessor alone.
#define LUMORA_BORROWED_TEXT(Name) LUMORA_MEMBER(LPCWSTR, Name, ) \
    STDMETHODIMP get_##Name(BSTR* out) final { return CopyBstrOut(Name##_, out); } \
    STDMETHODIMP put_##Name(BSTR) final { return E_NOTIMPL; } \
    STDMETHODIMP get##Name(LPCWSTR* out) final { return GetValue(Name##_, out); } \
    STDMETHODIMP set##Name(LPCWSTR value) final { return PutValue(Name##_, value); }

/// A text that is never null.
#define LUMORA_STRING(Name, initial) LUMORA_MEMBER(Text, Name, initial) \
    STDMETHODIMP get_##Name(BSTR* out) final { return CopyBstrOut(Name##_.Get(), out); } \
    STDMETHODIMP put_##Name(BSTR value) final { return Name##_.Assign(value ? value : L""); }

/// A string that starts empty, with the raw getter `getName` too, whose result is valid until the string changes.
#define LUMORA_LENDABLE_STRING(Name) LUMORA_STRING(Name, L"") \
    STDMETHODIMP get##Name(LPCWSTR* out) final { return GetValue(Name##_.Get(), out); }

#define LUMORA_VARIANT(Name) LUMORA_MEMBER(Variant, Name, ) \
    STDMETHODIMP get_##Name(VARIANT* out) final { return GetVariant(Name##_, out); } \
    STDMETHODIMP put_##Name(VARIANT value) final { return PutVariant(Name##_, value); }

#define LUMORA_OBJECT(Interface, Name, ...) LUMORA_MEMBER(ComPtr<Interface>, Name, ) \
    STDMETHODIMP get_##Name(Interface** out) final { return GetReference(Name##_, out __VA_OPT__(,) __VA_ARGS__); } \
    STDMETHODIMP put_##Name(Interface* value) final { return PutValue(Name##_, value); }

/// An object that its getter makes on first use. Until then a copy and a save see null.
#define LUMORA_LAZY_OBJECT(Class, Name, ...) LUMORA_MEMBER(ComPtr<Class::Dual>, Name, ) \
    STDMETHODIMP get_##Name(Class::Dual** out) final { \
        return GetLazyReference<Class>(Name##_, out __VA_OPT__(,) __VA_ARGS__); } \
    STDMETHODIMP put_##Name(Class::Dual* value) final { return PutValue(Name##_, value); }

/// A property as `PropertyWalk` takes it: its XML name, its member, and its accessors on the class's `Dual`.
#define LUMORA_PROPERTY(Name) Property{L"" #Name, Name##_, &Dual::get_##Name, &Dual::put_##Name}

// clang-format on
