#pragma once

// Calls that should succeed, as expressions. Each raises a failure, which fails the test.

#include <string>

#include "tests/support/Server.h"

namespace lumora::test {

/// A value, or an object in a `ComPtr`: `Get(page, &ITKVPageObjectInstance::get_PageWidth)`, or `GET(page, PageWidth)`.
template <class Pointer, class Interface, class Value>
auto Get(const Pointer& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(Value*)) {
    if constexpr (std::is_same_v<Value, BSTR>) {
        Bstr text;
        CheckHResult((*object.*getter)(text.Put()));
        return text ? std::wstring(text.View()) : L"<null>";
    } else if constexpr (std::is_same_v<Value, VARIANT>) {
        Variant value;
        CheckHResult((*object.*getter)(value.Put()));
        return value;
    } else if constexpr (std::is_convertible_v<Value, IUnknown*>) {
        ComPtr<std::remove_pointer_t<Value>> held;
        CheckHResult((*object.*getter)(held.Put()));
        return held;
    } else {
        Value value{};
        CheckHResult((*object.*getter)(&value));
        return value;
    }
}

/// The result of a method whose only argument is that result. A text is a `std::wstring`, "<null>" for null.
#define CALL(object, Method) ::lumora::test::Get(object, &std::remove_reference_t<decltype(*(object))>::Method)
#define GET(object, Name) CALL(object, get_##Name)

template <class Collection, class Item>
ComPtr<Item> ItemOf(Collection& collection, LONG index, HRESULT (STDMETHODCALLTYPE Collection::*)(LONG, Item**)) {
    ComPtr<Item> item;
    CheckHResult(collection.get_Item(index, item.Put()));
    return item;
}

template <class Collection>
auto ItemAt(const ComPtr<Collection>& collection, LONG index) {
    return ItemOf(*collection, index, &Collection::get_Item);
}

template <class Interface, class Declarer, class Common>
ComPtr<Interface> CloneBy(Interface& object, bool deep,
                          HRESULT (STDMETHODCALLTYPE Declarer::*)(VARIANT_BOOL, Common**)) {
    ComPtr<Common> clone;
    CheckHResult(object.Clone(ToVariantBool(deep), clone.Put()));
    return Query<Interface>(clone);
}

template <class Interface>
ComPtr<Interface> CloneOf(const ComPtr<Interface>& object, bool deep = true) {
    return CloneBy(*object, deep, &Interface::Clone);
}

/// What `a` answers; it may differ from what `b` does.
template <class A, class B>
bool Equal(const ComPtr<A>& a, const ComPtr<B>& b) {
    VARIANT_BOOL equal = 1;
    CheckHResult(a->Equals(b.Get(), &equal));
    return equal == VARIANT_TRUE;
}

}  // namespace lumora::test
