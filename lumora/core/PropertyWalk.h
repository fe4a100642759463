#pragma once

#include "brix_util/variantutil.h"
#include "lumora/core/Properties.h"
#include "persistence/ChildElements.h"
#include "persistence/EnumTables.h"

namespace lumora {

/// One property of an object: the member that holds it, and the accessors that reach it on a peer. Their types are
/// taken whole, because GCC drops the calling convention from one that is spelled with template parameters.
template <class Member, class Interface, class Getter, class Setter>
struct Property {
    const wchar_t* name;
    Member& member;
    Getter Interface::*get;
    Setter Interface::*put;
};

/// Whether two objects are one, or equal as the first sees it. Raises a failure of its `Equals`.
template <class Interface>
bool InterfacesEqual(Interface* a, Interface* b) {
    if (IsSameObject(a, b)) return true;
    if (!a || !b) return false;
    VARIANT_BOOL equal = VARIANT_FALSE;
    PassOnFailureOf(a->Equals(b, &equal), a, __uuidof(Interface));
    return equal != VARIANT_FALSE;
}

/// The interface in whose terms `Clone`, `CopyTo` and `Equals` are declared: the interface itself or a base of it.
template <class Declarer, class Typed>
Typed* CommonInterface(HRESULT (STDMETHODCALLTYPE Declarer::*)(Typed*, VARIANT_BOOL));
template <class Interface>
using CommonInterfaceOf = std::remove_pointer_t<decltype(CommonInterface(&Interface::CopyTo))>;

/// Copy, compare, save and load visit the same properties in the same order, so a class lists them once, in its
/// `Walk`, and the type of each member decides what happens to it. A failure is raised. The peer of a copy or compare
/// may be anybody's object, so it is reached through its interface only.
class PropertyWalk {
public:
    enum Mode { kCopy, kCompare, kSave, kLoad };

    PropertyWalk(IDispatch* self, IDispatch* target, VARIANT_BOOL deep) noexcept
        : mode_(kCopy), deep_(deep), self_(self), peer_(target) {}
    PropertyWalk(IDispatch* self, IDispatch* other, VARIANT_BOOL* equal) noexcept
        : mode_(kCompare), self_(self), peer_(other), equal_(equal) {}
    PropertyWalk(Mode saveOrLoad, IXMLDOMElement* element, IUnknown* context) noexcept
        : mode_(saveOrLoad), element_(element), context_(context) {}

    /// Visits a property. An enumerated one comes with the table of its XML names.
    template <class Member, class Interface, class... Accessors, class... Table>
    [[gnu::noinline]] void operator()(const Property<Member, Interface, Accessors...>& property,
                                      const Table&... names) {
        CopyOrCompare(property);
        if (Saving() || Loading()) Serialize(property.name, property.member, names...);
    }

    /// Visits a property that has no form in XML.
    template <class Member, class Interface, class... Accessors>
    void CopyOrCompare(const Property<Member, Interface, Accessors...>& property) {
        if (Copying()) Copy(property.member, Peer<Interface>(), property.put);
        if (Comparing()) SetEqual(Matches(property.member, Peer<Interface>(), property.get));
    }

    // The rest serves the properties that need code of their own beside the list.

    bool Copying() const noexcept { return mode_ == kCopy; }
    /// A compare ends at the first difference.
    bool Comparing() const noexcept { return mode_ == kCompare && *equal_; }
    bool Saving() const noexcept { return mode_ == kSave; }
    bool Loading() const noexcept { return mode_ == kLoad; }

    /// The other object of a copy or compare, as the class's dual interface or a base of it.
    template <class Interface>
    Interface& Peer() const noexcept {
        return *static_cast<Interface*>(peer_);
    }

    /// The part `T` of that object; null when it is not ours, and in a save or load.
    template <class T>
    T* OwnPeer() const noexcept {
        return ImplementationOf<T>(peer_);
    }

    void SetEqual(bool equal) noexcept { *equal_ = ToVariantBool(equal); }

    /// What the target gets of an object: a clone in a deep copy, else the object itself. The object is
    /// held meanwhile, because a host's object inside it may take it from its owner.
    template <class Interface>
    ComPtr<Interface> ForTarget(ComPtr<Interface> object) const {
        if (!object || !deep_) return object;
        ComPtr<CommonInterfaceOf<Interface>> clone;
        PassOnFailure(object->Clone(deep_, clone.Put()));
        if constexpr (std::is_same_v<CommonInterfaceOf<Interface>, Interface>) {
            return clone;
        } else {
            ComPtr<Interface> typed = Query<Interface>(clone);
            if (!typed) RaiseError(E_NOINTERFACE);
            return typed;
        }
    }

    IXMLDOMElement* Element() const noexcept { return element_; }
    IUnknown* Context() const noexcept { return context_; }
    const ChildElements& Children() const noexcept { return children_; }

    /// Saves or loads a value as the child element of that name.
    void Serialize(const wchar_t* name, LONG& value);
    void Serialize(const wchar_t* name, OLE_COLOR& value);
    void Serialize(const wchar_t* name, SHORT& value);
    void Serialize(const wchar_t* name, double& value);
    void Serialize(const wchar_t* name, bool& value);
    void Serialize(const wchar_t* name, RawFlag& value);
    void Serialize(const wchar_t* name, Text& value);
    void Serialize(const wchar_t* name, Variant& value);

    /// A value without a name is saved as null, and an unknown name loads as no change.
    template <class Enum>
    void Serialize(const wchar_t* name, Enum& value, const EnumStringMap& names) {
        value = Enum(SerializeEnumerated(name, value, names));
    }

    /// A loaded object that lacks the member's interface leaves the member null.
    template <class Interface>
    void Serialize(const wchar_t* name, ComPtr<Interface>& object) {
        if (Saving()) return SaveObject(name, object.Get());
        object = nullptr;
        object = Query<Interface>(LoadObject(name));
    }

private:
    template <class Member, class Interface, class Setter>
    void Copy(const Member& member, Interface& target, Setter put) const {
        if constexpr (std::is_same_v<Member, Text>) {
            PassOnFailure((target.*put)(member.Copy().Get()));
        } else if constexpr (kIsObject<Member>) {
            PassOnFailure((target.*put)(ForTarget(member).Get()));
        } else if constexpr (kIsFlag<Member>) {
            PassOnFailure((target.*put)(ToVariantBool(IsSet(member))));
        } else {
            PassOnFailure((target.*put)(member));
        }
    }

    template <class Member, class Interface, class Getter>
    bool Matches(const Member& member, Interface& other, Getter get) const {
        if constexpr (std::is_same_v<Member, Text>) {
            Bstr theirs;
            PassOnFailure((other.*get)(theirs.Put()));
            return CompareBstr(member.Get(), theirs.Get());
        } else if constexpr (std::is_same_v<Member, Variant>) {
            Variant theirs;
            PassOnFailure((other.*get)(theirs.Put()));
            return VariantEquals(member, theirs);
        } else if constexpr (kIsObject<Member>) {
            // Through the getter on this side too, so that a collection not made yet equals an empty one.
            Member ours, theirs;
            PassOnFailure((static_cast<Interface*>(self_)->*get)(ours.Put()));
            PassOnFailure((other.*get)(theirs.Put()));
            return InterfacesEqual(ours.Get(), theirs.Get());
        } else if constexpr (kIsFlag<Member>) {
            RawFlag theirs{};
            PassOnFailure((other.*get)(&theirs.value));
            return IsSet(member) == IsSet(theirs);
        } else {
            Member theirs{};
            PassOnFailure((other.*get)(&theirs));
            return member == theirs;
        }
    }

    template <class Member>
    static constexpr bool kIsObject = std::is_convertible_v<Member, ComPtr<IUnknown>>;
    template <class Member>
    static constexpr bool kIsFlag = std::is_same_v<Member, bool> || std::is_same_v<Member, RawFlag>;
    static bool IsSet(bool flag) noexcept { return flag; }
    static bool IsSet(RawFlag flag) noexcept { return flag.value != VARIANT_FALSE; }

    LONG SerializeEnumerated(const wchar_t* name, LONG value, const EnumStringMap& names);
    void SaveObject(const wchar_t* name, IUnknown* object);
    ComPtr<IUnknown> LoadObject(const wchar_t* name);

    Mode mode_;
    VARIANT_BOOL deep_ = VARIANT_TRUE;
    IDispatch* self_ = nullptr;
    IDispatch* peer_ = nullptr;
    VARIANT_BOOL* equal_ = nullptr;
    IXMLDOMElement* element_ = nullptr;
    IUnknown* context_ = nullptr;
    ChildElements children_{element_};
};

}  // namespace lumora
