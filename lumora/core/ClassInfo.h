#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "brix_util/ComPtr.h"

namespace lumora {

class ComObject;

/// The interfaces that a class answers, in table order; the first is the object's identity. A list inside a list
/// stands for its members.
template <class... Interfaces>
struct InterfaceList {};

/// In a list: a query for `Asked` gets the object's `Given`.
template <class Asked, class Given>
struct AnsweredBy {};

struct InterfaceEntry {
    const IID* iid;
    IUnknown* (*of)(ComObject& object);
};

/// What the code that all classes share knows of one of them.
struct ClassInfo {
    std::span<const InterfaceEntry> interfaces;
    bool aggregatable;
    /// Makes an object, inside `outer` if that is given, and returns its own IUnknown.
    ComPtr<IUnknown> (*create)(IUnknown* outer);
};

namespace detail {

template <class Class, class Interface>
IUnknown* InterfaceOf(ComObject& object) {
    return static_cast<Interface*>(&static_cast<Class&>(object));
}

template <class Class, class Interface>
struct InterfaceTable : InterfaceTable<Class, AnsweredBy<Interface, Interface>> {};

template <class Class, class Asked, class Given>
struct InterfaceTable<Class, AnsweredBy<Asked, Given>> {
    static constexpr std::array entries{InterfaceEntry{&__uuidof(Asked), &InterfaceOf<Class, Given>}};
};

template <class Class, class... Members>
struct InterfaceTable<Class, InterfaceList<Members...>> {
    static constexpr auto entries = [] {
        std::array<InterfaceEntry, (InterfaceTable<Class, Members>::entries.size() + ...)> joined{};
        auto end = joined.begin();
        ((end = std::ranges::copy(InterfaceTable<Class, Members>::entries, end).out), ...);
        return joined;
    }();
};

}  // namespace detail
}  // namespace lumora
