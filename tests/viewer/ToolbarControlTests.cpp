/*
 * Checks the state that toolbar controls keep for themselves: joined sizes, copied texts, flags
 * and partners, and what of it survives cloning and comparison. Most cases set values through the
 * property interface, then read them back directly, through the raw interface or from a clone. The
 * order of calls matters, above all for joined sizes, where the first successful reading decides
 * all later ones.
 */
#include "tests/support/ClassOverride.h"
#include "tests/support/Objects.h"

namespace lumora::test {
namespace {

using Button = ComPtr<ITKVToolbarButtonControl>;

Button NewButton() {
    return Create<ITKVToolbarButtonControl>(CLSID_ToolbarButtonControl);
}

}  // namespace

TEST_CASE("a control's joined size is fixed by its first reading, and no copy carries it") {
    const Button button = NewButton();
    const auto raw = Query<ITKVToolbarControlBaseEx>(button);
    // These failed calls come before a width is set and must not fix the joined text, or the first
    // real reading could not give 12.5pt.
    CHECK_HR(button->GetWidthAndUnit(nullptr), E_POINTER);
    CHECK_HR(raw->GetWidthAndUnit(nullptr), E_POINTER);

    CHECK_OK(button->put_Width(12.5));
    CHECK_OK(button->put_WidthUnit(Bstr(L"pt").Get()));
    const wchar_t* width = CALL(raw, GetWidthAndUnit);
    // Reading the height before one is set fixes it at 0.0 without a unit, so the later 7 and mm
    // no longer show.
    CHECK(CALL(button, GetHeightAndUnit) == L"0.0");

    CHECK_OK(button->put_Width(20));
    CHECK_OK(button->put_Height(7));
    CHECK_OK(button->put_HeightUnit(Bstr(L"mm").Get()));
    CHECK(CALL(button, GetWidthAndUnit) == L"12.5pt");
    CHECK(ViewOf(width) == L"12.5pt");
    CHECK(ViewOf(CALL(raw, GetHeightAndUnit)) == L"0.0");

    // A clone takes the current numbers and units, not the joined texts, so its own first reading
    // gives 20.0pt and 7.0mm.
    CHECK(CALL(CloneOf(button), GetWidthAndUnit) == L"20.0pt");
    CHECK(CALL(CloneOf(button), GetHeightAndUnit) == L"7.0mm");
}

TEST_CASE("a combo box whose list cannot be activated starts without one") {
    using ComboBox = ComPtr<ITKVToolbarComboBoxControl>;
    CHECK(GET(GET(Create<ITKVToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl), ListItems), Count) == 0);

    // With this override the list's creation raises E_ACCESSDENIED. The combo box must still be
    // created, with a null list that cloning and comparing can cope with.
    const ClassOverride missing(CLSID_ToolbarListItemCollection,
                                []() -> ComPtr<IUnknown> { RaiseError(E_ACCESSDENIED); });
    const ComboBox box = Create<ITKVToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
    CHECK_FALSE(GET(box, ListItems));
    CHECK(Equal(box, CloneOf(box)));
}

TEST_CASE("a control copies a plain text, lends its copy, and takes null for empty") {
    const Button button = NewButton();
    const auto raw = Query<ITKVToolbarButtonControlEx>(button);
    std::wstring text = L"Print";
    CHECK_OK(button->put_Tooltip(text.data()));
    text[0] = L'?';
    CHECK(ViewOf(CALL(raw, getTooltip)) == L"Print");

    // The argument points into the control's own copy of "Print", one character in. The setter has
    // to take the new text before it lets go of the old one, or "rint" would be read from freed
    // memory.
    CHECK_OK(button->put_Tooltip(const_cast<BSTR>(CALL(raw, getTooltip) + 1)));
    CHECK(GET(button, Tooltip) == L"rint");
    CHECK_OK(button->put_Tooltip(nullptr));
    CHECK(GET(button, Tooltip) == L"");
    CHECK_HR(raw->getTooltip(nullptr), E_POINTER);
}

TEST_CASE("a control's flags differ in what they make of 1") {
    const Button button = NewButton();
    CHECK_OK(button->put_UseButton(1));
    CHECK_OK(button->put_IsClientSide(1));
    CHECK_OK(button->put_Enabled(1));
    // VARIANT_TRUE is -1, so 1 is neither of the two proper values. UseButton reads it as false,
    // IsClientSide turns it into VARIANT_TRUE, and Enabled keeps the 1 until a clone normalises
    // it.
    CHECK(GET(button, UseButton) == VARIANT_FALSE);
    CHECK(GET(button, IsClientSide) == VARIANT_TRUE);
    CHECK(GET(button, Enabled) == 1);
    CHECK(GET(CloneOf(button), Enabled) == VARIANT_TRUE);
    CHECK(Equal(NewButton(), button));
}

TEST_CASE("controls of different classes neither copy nor equal each other, even when of one kind") {
    const auto label = Create<ITKVToolbarControlBase>(CLSID_ToolbarLabelControl);
    const auto box = Create<ITKVToolbarControlBase>(CLSID_ToolbarTextBoxControl);
    // Giving the text box the label's kind leaves the class as the reason for the refusals below.
    CHECK_OK(box->put_Kind(kvTBLabelControl));
    CHECK_FALSE(Equal(label, box));
    CHECK_HR(label->CopyTo(box.Get(), VARIANT_TRUE), E_NOINTERFACE);
}

TEST_CASE("two buttons that are each other's partner fail to clone deeply and to compare") {
    const Button first = NewButton(), second = NewButton();
    CHECK_OK(first->put_PartnerControl(second.Get()));
    CHECK_OK(second->put_PartnerControl(first.Get()));

    // A deep clone follows first to second and back to first without end, so a limit on nesting
    // has to stop it with an error.
    CHECK_HR(Raised([&] { CloneOf(first); }), E_FAIL);
    CHECK(TakeErrorDescription().starts_with(L"More than 512 objects are nested"));
    CHECK_HR(Raised([&] { Equal(first, second); }), E_FAIL);
    // A shallow clone does not go round the ring, and comparing it with its source succeeds while
    // the ring still stands.
    CHECK(Equal(CloneOf(first, false), first));
    // Breaks the ring, so that the two buttons cannot keep each other alive through their
    // references.
    CHECK_OK(second->put_PartnerControl(nullptr));
}

}  // namespace lumora::test
