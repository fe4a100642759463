#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/Automation.h"
#include "lumora/viewer/LengthText.h"

namespace lumora {

/// One toolbar of a web viewer's page. It has no collection of controls until a host gives it one.
class Toolbar : public Automation<ITKVToolbar> {
public:
    LUMORA_VALUE(double, Left, 0.0)
    LUMORA_VALUE(double, Top, 0.0)
    LUMORA_VALUE(double, Width, 800.0)
    LUMORA_VALUE(double, Height, 26.0)
    LUMORA_STRING(LeftUnit, L"px")
    LUMORA_STRING(TopUnit, L"px")
    LUMORA_STRING(WidthUnit, L"px")
    LUMORA_STRING(HeightUnit, L"px")
    LUMORA_OBJECT(ITKVToolbarControls, Controls)
    LUMORA_STRING(StyleClassName, L"kvtoolbar")
    LUMORA_STRING(VerticalAlignment, L"")
    LUMORA_STRING(Name, L"")

    STDMETHODIMP GetLeftAndUnit(BSTR* out) final { return GetLengthText(Left_, LeftUnit_, out); }
    STDMETHODIMP GetTopAndUnit(BSTR* out) final { return GetLengthText(Top_, TopUnit_, out); }
    STDMETHODIMP GetWidthAndUnit(BSTR* out) final { return GetLengthText(Width_, WidthUnit_, out); }
    STDMETHODIMP GetHeightAndUnit(BSTR* out) final { return GetLengthText(Height_, HeightUnit_, out); }

    /// Inserts the very controls of another collection, in their order. A failure leaves those already inserted.
    STDMETHODIMP InsertToolbarAt(LONG index, ITKVToolbarControls* inserted) final;
    /// Answers the index of the first control with that name, or -1. Case matters.
    STDMETHODIMP FindElementWithName(BSTR name, LONG* out) final;
};

}  // namespace lumora
