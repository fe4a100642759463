#pragma once

#include <string>
#include <vector>

#include "tests/support/Server.h"

namespace lumora::test {

/// A property without an index, as the type library describes it.
struct PropertyInfo {
    std::wstring name;
    /// VT_USERDEFINED for an enumeration, VT_DISPATCH for any object.
    VARTYPE type;
    IID objectInterface;
    std::vector<LONG> constants;
    size_t getterSlot;
    bool hasSetter;
};

/// Any object of the model, called by name through the type information of its dual interface.
class LateBound {
public:
    explicit LateBound(IUnknown* object);

    IDispatch* Object() const { return object_.Get(); }
    IID Dual() const;
    Variant AsVariant() const { return Variant(object_); }

    std::vector<PropertyInfo> Properties() const;
    bool Has(const std::wstring& member) const;

    /// These two raise a failure.
    Variant Get(const std::wstring& property) const { return Invoke(property, DISPATCH_PROPERTYGET, {}); }
    Variant Call(const std::wstring& method, std::vector<Variant> arguments = {}) const {
        return Invoke(method, DISPATCH_METHOD, std::move(arguments));
    }
    [[nodiscard]] HRESULT Put(const std::wstring& property, const Variant& value) const;

    /// Through the vtable, where late binding would turn a null string into an empty one.
    Variant Get(const PropertyInfo& property) const;
    HRESULT CallGetter(const PropertyInfo& property, void* out) const;

    LateBound Clone(bool deep = true) const;
    bool Equals(const LateBound& other) const { return Call(L"Equals", {other.AsVariant()}).boolVal == VARIANT_TRUE; }

private:
    Variant Invoke(std::wstring member, WORD kind, std::vector<Variant> arguments) const;

    ComPtr<IDispatch> object_;
    ComPtr<ITypeInfo> type_;
};

Variant BoolVariant(bool value);

/// A value as a script prints it, but "<null>" for a null string or object and "<object>" for any other object.
std::wstring Describe(const VARIANT& value);

}  // namespace lumora::test
