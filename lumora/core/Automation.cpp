#include "lumora/core/Automation.h"

#include <vector>

#include "lumora/core/ComModule.h"

namespace lumora {
namespace {

/// The value of a put is its first argument.
bool PutsReference(WORD flags, const DISPPARAMS* arguments) noexcept {
    return (flags & DISPATCH_PROPERTYPUT) && arguments && arguments->cArgs > 0 && arguments->rgvarg &&
           (arguments->rgvarg[0].vt & VT_BYREF);
}

}  // namespace

HRESULT dispatch::GetTypeInfo(REFIID dual, ITypeInfo** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] { return TheModule().TypeLibrary()->GetTypeInfoOfGuid(dual, out); });
}

HRESULT dispatch::GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    ComPtr<ITypeInfo> type;
    const HRESULT loaded = GetTypeInfo(dual, type.Put());
    return FAILED(loaded) ? loaded : type->GetIDsOfNames(names, count, ids);
}

HRESULT dispatch::Invoke(REFIID dual, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                         EXCEPINFO* exception, UINT* badArgument) noexcept {
    ComPtr<ITypeInfo> type;
    const HRESULT loaded = GetTypeInfo(dual, type.Put());
    if (FAILED(loaded)) return loaded;

    // Many failures set no error information, and the exception must not be described by an earlier call's.
    SetErrorInfo(0, nullptr);

    // Every object property is a plain put, but scripts assign objects with `Set`, which asks for a put by reference.
    if (flags & DISPATCH_PROPERTYPUTREF) flags = (flags & ~DISPATCH_PROPERTYPUTREF) | DISPATCH_PROPERTYPUT;
    if (!PutsReference(flags, arguments)) {
        return type->Invoke(object, id, flags, arguments, result, exception, badArgument);
    }

    // Scripts pass a variable by reference, and a VARIANT property would go on pointing at it after it is gone.
    return Guarded([&] {
        Variant value;
        CheckHResult(VariantCopyInd(&value, &arguments->rgvarg[0]));
        std::vector<VARIANTARG> values(arguments->rgvarg, arguments->rgvarg + arguments->cArgs);
        values[0] = value;
        DISPPARAMS byValue = *arguments;
        byValue.rgvarg = values.data();
        return type->Invoke(object, id, flags, &byValue, result, exception, badArgument);
    });
}

}  // namespace lumora
