#include "lumora/viewer/Toolbar.h"

namespace lumora {
namespace {

using Controls = ComPtr<ITKVToolbarControls>;
using Control = ComPtr<ITKVToolbarControlBase>;

LONG CountOf(const Controls& controls) {
    LONG count = 0;
    CheckHResult(controls->get_Count(&count));
    return count;
}

Control ControlAt(const Controls& controls, LONG index) {
    Control control;
    CheckHResult(controls->get_Item(index, control.Put()));
    return control;
}

bool IsNamed(const Control& control, BSTR wanted) {
    if (!control) return false;
    Bstr name;
    CheckHResult(control->get_Name(name.Put()));
    return !name.View().empty() && VarBstrCmp(name.Get(), wanted, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

// These two keep references of their own, because a host's object may call back and replace the toolbar's collection.

HRESULT InsertAll(Controls target, LONG index, Controls source) {
    if (index > CountOf(target)) return E_INVALIDARG;
    // A collection that goes into itself would shift under the reading.
    if (IsSameObject(source.Get(), target.Get())) CheckHResult(target->Clone(VARIANT_FALSE, source.Put()));
    for (LONG i = 0, count = CountOf(source); i < count; ++i) {
        CheckHResult(target->Insert(index + i, ControlAt(source, i).Get()));
    }
    return S_OK;
}

LONG IndexOfName(Controls controls, BSTR name) {
    for (LONG index = 0, count = CountOf(controls); index < count; ++index) {
        if (IsNamed(ControlAt(controls, index), name)) return index;
    }
    return -1;
}

}  // namespace

HRESULT Toolbar::InsertToolbarAt(LONG index, ITKVToolbarControls* inserted) {
    if (!inserted || index < 0) return E_INVALIDARG;
    if (!Controls_) return E_FAIL;
    return Guarded([&] { return InsertAll(Controls_, index, inserted); });
}

HRESULT Toolbar::FindElementWithName(BSTR name, LONG* out) {
    if (!out) return E_POINTER;
    *out = -1;
    if (!Controls_ || !name) return S_OK;
    return Guarded([&] { *out = IndexOfName(Controls_, name); });
}

}  // namespace lumora
