#pragma once

#include "lumora/core/Cloneable.h"
#include "lumora/viewer/LengthText.h"

namespace lumora {

/// How the interface tables of most toolbar controls end.
using ToolbarControlInterfaces =
    InterfaceList<ITKVToolbarControlBase, ITKVToolbarControlBaseEx, IDispatch, ISupportErrorInfo>;

/// What all controls of a toolbar have. Copy and compare cover only a part of a control's properties, on this level
/// and above it; hosts may rely on a copy leaving the target's others alone.
template <class Dual>
class ITKVToolbarControlBaseImpl : public Cloneable<Dual>, public ITKVToolbarControlBaseEx {
public:
    using Interfaces = InterfaceList<Dual, ToolbarControlInterfaces>;

    LUMORA_LENDABLE_STRING(Name)
    LUMORA_VALUE(double, Width, 0.0)
    LUMORA_VALUE(double, Height, 0.0)
    LUMORA_LENDABLE_STRING(WidthUnit)
    LUMORA_LENDABLE_STRING(HeightUnit)
    LUMORA_VALUE(KvToolbarControlKindEnum, Kind, )
    LUMORA_RAW_FLAG(Enabled, true)
    LUMORA_LENDABLE_STRING(Action)
    LUMORA_LENDABLE_STRING(DisplayName)
    LUMORA_LENDABLE_STRING(ImageName)
    LUMORA_FLAG(IsClientSide, false, E_INVALIDARG)
    LUMORA_LENDABLE_STRING(StyleClassName)

    STDMETHODIMP GetWidthAndUnit(BSTR* out) final { return widthText_.Get(Width_, WidthUnit_, out); }
    STDMETHODIMP GetWidthAndUnit(LPCWSTR* out) final { return widthText_.Get(Width_, WidthUnit_, out); }
    STDMETHODIMP GetHeightAndUnit(BSTR* out) final { return heightText_.Get(Height_, HeightUnit_, out); }
    STDMETHODIMP GetHeightAndUnit(LPCWSTR* out) final { return heightText_.Get(Height_, HeightUnit_, out); }

protected:
    explicit ITKVToolbarControlBaseImpl(KvToolbarControlKindEnum kind) noexcept : Kind_(kind) {}

    void Walk(PropertyWalk& walk) override {
        walk(LUMORA_PROPERTY(WidthUnit));
        walk(LUMORA_PROPERTY(HeightUnit));
        walk(LUMORA_PROPERTY(Width));
        walk(LUMORA_PROPERTY(Height));
        walk(LUMORA_PROPERTY(Name));
        walk.CopyOrCompare(LUMORA_PROPERTY(Kind));
        walk(LUMORA_PROPERTY(Enabled));
        walk(LUMORA_PROPERTY(StyleClassName));
    }

private:
    KeptLengthText widthText_;
    KeptLengthText heightText_;
};

}  // namespace lumora
