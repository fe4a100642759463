#include "tests/support/LateBound.h"

namespace lumora::test {
namespace {

TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    CheckHResult(type.GetTypeAttr(&attributes));
    const TYPEATTR copy = *attributes;
    type.ReleaseTypeAttr(attributes);
    return copy;
}

std::vector<LONG> ConstantsOf(ITypeInfo& enumeration) {
    std::vector<LONG> constants;
    for (UINT i = 0; i < AttributesOf(enumeration).cVars; ++i) {
        VARDESC* constant = nullptr;
        CheckHResult(enumeration.GetVarDesc(i, &constant));
        constants.push_back(constant->lpvarValue->lVal);
        enumeration.ReleaseVarDesc(constant);
    }
    return constants;
}

void DescribeType(ITypeInfo& owner, const TYPEDESC& description, PropertyInfo& property) {
    if (description.vt == VT_PTR) return DescribeType(owner, *description.lptdesc, property);
    property.type = description.vt;
    if (description.vt != VT_USERDEFINED) return;

    ComPtr<ITypeInfo> type;
    CheckHResult(owner.GetRefTypeInfo(description.hreftype, type.Put()));
    const TYPEATTR attributes = AttributesOf(*type);
    if (attributes.typekind == TKIND_ENUM) {
        property.constants = ConstantsOf(*type);
    } else if (attributes.typekind == TKIND_ALIAS) {
        DescribeType(*type, attributes.tdescAlias, property);
    } else {
        property.type = VT_DISPATCH;
        property.objectInterface = attributes.guid;
    }
}

}  // namespace

LateBound::LateBound(IUnknown* object) : object_(Query<IDispatch>(object)) {
    if (!object_) RaiseError(E_NOINTERFACE);
    if (Query<ITKVFont>(object)) {  // a font hands out the type information of the system's font
        ComPtr<ITypeLib> library;
        CheckHResult(LoadRegTypeLib(LIBID_LUMORALib, 12, 0, LOCALE_NEUTRAL, library.Put()));
        CheckHResult(library->GetTypeInfoOfGuid(IID_ITKVFont, type_.Put()));
    } else {
        CheckHResult(object_->GetTypeInfo(0, LOCALE_NEUTRAL, type_.Put()));
    }
}

IID LateBound::Dual() const {
    return AttributesOf(*type_).guid;
}

std::vector<PropertyInfo> LateBound::Properties() const {
    std::vector<PropertyInfo> properties;
    for (UINT i = 0, count = AttributesOf(*type_).cFuncs; i < count; ++i) {
        FUNCDESC* function = nullptr;
        CheckHResult(type_->GetFuncDesc(i, &function));
        Bstr name;
        type_->GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr);
        if (function->invkind == INVOKE_PROPERTYGET && function->cParams == 0 && function->memid != DISPID_NEWENUM) {
            properties.push_back({name.Get(), VT_EMPTY, IID_NULL, {}, function->oVft / sizeof(void*), false});
            DescribeType(*type_, function->elemdescFunc.tdesc, properties.back());
        } else if (function->invkind == INVOKE_PROPERTYPUT && properties.back().name == name.View()) {
            properties.back().hasSetter = true;
        }
        type_->ReleaseFuncDesc(function);
    }
    return properties;
}

bool LateBound::Has(const std::wstring& member) const {
    LPOLESTR name = const_cast<LPOLESTR>(member.c_str());
    DISPID id;
    return SUCCEEDED(type_->GetIDsOfNames(&name, 1, &id));
}

HRESULT LateBound::Put(const std::wstring& property, const Variant& value) const {
    return Raised([&] { Invoke(property, DISPATCH_PROPERTYPUT, {value}); });
}

Variant LateBound::Get(const PropertyInfo& property) const {
    if (property.type != VT_BSTR) return Get(property.name);
    Bstr text;
    PassOnFailure(CallGetter(property, text.Put()));
    return Variant(std::move(text));
}

HRESULT LateBound::CallGetter(const PropertyInfo& property, void* out) const {
    using Getter = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, void*);
    const Getter* table = *reinterpret_cast<Getter**>(Object());
    return table[property.getterSlot](Object(), out);
}

LateBound LateBound::Clone(bool deep) const {
    return LateBound(Call(L"Clone", {BoolVariant(deep)}).pdispVal);
}

Variant LateBound::Invoke(std::wstring member, WORD kind, std::vector<Variant> arguments) const {
    LPOLESTR name = member.data();
    DISPID id, put = DISPID_PROPERTYPUT;
    CheckHResult(type_->GetIDsOfNames(&name, 1, &id));

    std::ranges::reverse(arguments);
    DISPPARAMS parameters{arguments.data(), &put, UINT(arguments.size()), kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
    Variant result;
    EXCEPINFO exception{};
    const HRESULT invoked = type_->Invoke(object_.Get(), id, kind, &parameters, result.Put(), &exception, nullptr);
    const Bstr texts[] = {Bstr::Adopt(exception.bstrDescription), Bstr::Adopt(exception.bstrSource),
                          Bstr::Adopt(exception.bstrHelpFile)};
    PassOnFailure(invoked == DISP_E_EXCEPTION ? exception.scode : invoked);
    return result;
}

Variant BoolVariant(bool value) {
    Variant flag;
    flag.vt = VT_BOOL;
    flag.boolVal = ToVariantBool(value);
    return flag;
}

std::wstring Describe(const VARIANT& value) {
    const bool isObject = value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
    if ((isObject || value.vt == VT_BSTR) && !value.byref) return L"<null>";
    if (isObject) return L"<object>";
    Variant text;
    CheckHResult(
        VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, VARIANT_ALPHABOOL, VT_BSTR));
    return std::wstring(ViewOf(text.bstrVal));
}

}  // namespace lumora::test
