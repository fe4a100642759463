/*
 * Checks how a toolbar formats its lengths, inserts the controls of another collection and finds a
 * control by name. The helpers build labelled controls, put them into a collection and hand that
 * to a toolbar, while the tests keep their own pointer to the collection and read the outcome from
 * it. Joining the names in order makes position and content visible in one string. A toolbar given
 * a null collection serves for the length cases and for the failures without controls.
 */
#include <clocale>
#include <limits>

#include "tests/support/Objects.h"
#include "tests/support/ShortControls.h"

namespace lumora::test {
namespace {

using Controls = ComPtr<ITKVToolbarControls>;
using Names = std::initializer_list<const wchar_t*>;

ComPtr<ITKVToolbarControlBase> Label(const wchar_t* name) {
    const auto label = Create<ITKVToolbarControlBase>(CLSID_ToolbarLabelControl);
    CheckHResult(label->put_Name(Bstr(name).Get()));
    return label;
}

/// A null name stands for a null entry.
Controls Labels(Names names) {
    const auto controls = Create<ITKVToolbarControls>(CLSID_ToolbarControls);
    // The temporary label lives until the end of the full expression, so its raw pointer is still
    // valid while Add runs.
    for (const wchar_t* name : names) CheckHResult(controls->Add(name ? Label(name).Get() : nullptr));
    return controls;
}

ComPtr<ITKVToolbar> ToolbarWith(const Controls& controls) {
    const auto toolbar = Create<ITKVToolbar>(CLSID_Toolbar);
    CheckHResult(toolbar->put_Controls(controls.Get()));
    return toolbar;
}

std::wstring JoinedNames(const Controls& controls) {
    std::wstring names;
    // Each entry must be a control, as its name is read without a null check.
    for (LONG index = 0; index < GET(controls, Count); ++index) names += GET(ItemAt(controls, index), Name);
    return names;
}

LONG IndexOf(const ComPtr<ITKVToolbar>& toolbar, const wchar_t* name) {
    // 99 is neither an index used here nor the -1 for "not found", so a call that leaves the
    // result unwritten is noticed.
    LONG index = 99;
    CHECK_OK(toolbar->FindElementWithName(Bstr(name).Get(), &index));
    return index;
}

}  // namespace

TEST_CASE("a toolbar joins each number with its own unit, anew at every call") {
    const auto toolbar = ToolbarWith(nullptr);
    // This early reading must not fix the text: after the width becomes 3 and the unit %, the same
    // call has to give 3.0%.
    CHECK(CALL(toolbar, GetWidthAndUnit) == L"800.0px");
    CHECK_OK(toolbar->put_Left(1));
    CHECK_OK(toolbar->put_Top(2));
    CHECK_OK(toolbar->put_Width(3));
    CHECK_OK(toolbar->put_LeftUnit(nullptr));
    CHECK_OK(toolbar->put_TopUnit(Bstr(L"em").Get()));
    // A plain literal has no BSTR length prefix, so the unit's length has to come from its
    // terminating null.
    CHECK_OK(toolbar->put_WidthUnit(const_cast<BSTR>(L"%")));

    CHECK(GET(toolbar, LeftUnit) == L"");
    CHECK(CALL(toolbar, GetLeftAndUnit) == L"1.0");
    CHECK(CALL(toolbar, GetTopAndUnit) == L"2.0em");
    CHECK(CALL(toolbar, GetWidthAndUnit) == L"3.0%");
    CHECK(CALL(toolbar, GetHeightAndUnit) == L"26.0px");
    CHECK_HR(toolbar->GetWidthAndUnit(nullptr), E_POINTER);
}

TEST_CASE("a length has all its digits, a point and one decimal, whatever the host's C locale") {
    const auto toolbar = ToolbarWith(nullptr);
    const auto textOf = [&](double width) {
        CHECK_OK(toolbar->put_Width(width));
        return CALL(toolbar, GetWidthAndUnit);
    };
    // Without a locale that has a decimal comma the checks below would prove nothing, hence
    // REQUIRE.
    REQUIRE(std::setlocale(LC_NUMERIC, "German"));
    CHECK(*std::localeconv()->decimal_point == ',');
    CHECK(textOf(12.345) == L"12.3px");
    // Rounding to one decimal carries through all the digits, and no thousands separator appears.
    CHECK(textOf(-1999.96) == L"-2000.0px");
    CHECK(textOf(1e-9) == L"0.0px");
    CHECK(textOf(1e70) == L"10000000000000000725314363815292351261583744096465219555182101554790400.0px");
    const std::wstring longest = textOf(std::numeric_limits<double>::lowest());
    // One minus sign, 309 digits, ".0" and "px" make 314 characters, so a short fixed buffer would
    // not do.
    CHECK(longest.size() == 314);
    CHECK(longest.ends_with(L"858368.0px"));
    // The locale belongs to the whole process and would otherwise reach later tests.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_CASE("a toolbar takes in the very controls of another collection") {
    const struct {
        LONG index;
        HRESULT result;
        std::wstring_view names;
    } cases[] = {
        {0, S_OK, L"xyzab"},      {1, S_OK, L"axyzb"},       {2, S_OK, L"abxyz"},
        {3, E_INVALIDARG, L"ab"}, {-1, E_INVALIDARG, L"ab"},
    };
    const Controls inserted = Labels({L"x", L"y", L"z"});
    for (const auto& [index, result, names] : cases) {
        const Controls controls = Labels({L"a", L"b"});
        CHECK_HR(ToolbarWith(controls)->InsertToolbarAt(index, inserted.Get()), result);
        CHECK(JoinedNames(controls) == names);
        // The pointers are compared because the toolbar shares the inserted controls and does not
        // clone them.
        if (result == S_OK) CHECK(ItemAt(controls, index).Get() == ItemAt(inserted, 0).Get());
    }
    CHECK(JoinedNames(inserted) == L"xyz");
    CHECK_HR(ToolbarWith(nullptr)->InsertToolbarAt(0, inserted.Get()), E_FAIL);
    // This toolbar has no controls either, yet the answer is E_INVALIDARG, so a null argument
    // takes precedence over the missing collection.
    CHECK_HR(ToolbarWith(nullptr)->InsertToolbarAt(0, nullptr), E_INVALIDARG);
}

TEST_CASE("a toolbar takes in its own controls as they were before the call") {
    const Controls controls = Labels({L"a", L"b", L"c"});
    CHECK_OK(ToolbarWith(controls)->InsertToolbarAt(1, controls.Get()));
    // The call puts a, b, c between a and the old b, c. Reading the collection live while it grows
    // would pick up entries just inserted. Indexes 3 and 5 then hold the same c.
    CHECK(JoinedNames(controls) == L"aabcbc");
    CHECK(ItemAt(controls, 3).Get() == ItemAt(controls, 5).Get());
}

TEST_CASE("an insertion that fails half way keeps what it has inserted") {
    const Controls controls = Labels({L"a"});
    CHECK_HR(ToolbarWith(controls)->InsertToolbarAt(0, MakeTestObject<ShortControls>(Label(L"x")).Get()),
             E_ACCESSDENIED);
    // The x went in ahead of a before the error came, and it is not taken out again, so a caller
    // must expect a partial result after a failure.
    CHECK(JoinedNames(controls) == L"xa");
}

TEST_CASE("a toolbar finds the first control of exactly a name") {
    const auto toolbar = ToolbarWith(Labels({L"", nullptr, L"Print", L"Zoom", L"Zoom"}));
    // The unnamed and the null entry still count, which puts Print at 2, and the first of the two
    // Zooms wins at 3. Case and full length matter, and an empty name finds nothing although entry
    // 0 has one.
    const std::pair<const wchar_t*, LONG> cases[] = {{L"Print", 2}, {L"Zoom", 3}, {L"zoom", -1},
                                                     {L"Zoo", -1},  {L"", -1},    {nullptr, -1}};
    for (const auto& [name, index] : cases) CHECK(IndexOf(toolbar, name) == index);
    CHECK(IndexOf(ToolbarWith(nullptr), L"Print") == -1);
    CHECK_HR(toolbar->FindElementWithName(nullptr, nullptr), E_POINTER);
}

}  // namespace lumora::test
