#include <cmath>

#include "brix_util/variantutil.h"
#include "idl/Persistence.h"
#include "tests/brix_util/TestVariants.h"

namespace lumora::test {
namespace {

/// An object on the stack that, if it is given a value, compares by it through `ICloneHelper`.
struct Comparable : ICloneHelper {
    explicit Comparable(std::optional<int> value = {}) : value(value) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || (iid == IID_ICloneHelper && value) ? this : nullptr;
        if (*out) AddRef();
        return *out ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP Clone(VARIANT_BOOL, ICloneHelper**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IUnknown* other, VARIANT_BOOL* equal) override {
        *equal = ToVariantBool(value == static_cast<Comparable*>(other)->value);
        return S_OK;
    }

    std::optional<int> value;
    ULONG references = 0;
};

struct Comparison {
    VARIANT a, b;
    bool equal;
};

void CheckComparisons(std::initializer_list<Comparison> comparisons) {
    for (const Comparison& comparison : comparisons) {
        INFO("row ", &comparison - comparisons.begin());
        CHECK(VariantEquals(comparison.a, comparison.b) == comparison.equal);
        CHECK(VariantEquals(comparison.b, comparison.a) == comparison.equal);
    }
}

}  // namespace

TEST_CASE("values of one type compare by value, and numbers of different types as doubles") {
    const Variant a(Bstr(L"a")), otherA(Bstr(L"a")), capitalA(Bstr(L"A")), empty(Bstr(L""));
    SAFEARRAY array{};
    CheckComparisons({
        {Typed(VT_EMPTY, 1), Typed(VT_EMPTY, 2), true},
        {Typed(VT_EMPTY, 0), Typed(VT_NULL, 0), false},
        {Typed(VT_UI1, 0x105), Typed(VT_UI1, 0x205), true},
        {Typed(VT_I4, 5), Typed(VT_R8, 5.0), true},
        {Typed(VT_I1, -1), Typed(VT_UI1, -1), false},
        {Typed(VT_I2, -1), Typed(VT_BOOL, -1), false},
        {Typed(VT_BOOL, 1), Typed(VT_BOOL, -1), false},
        {Typed(VT_R8, 0.0), Typed(VT_R8, -0.0), true},
        {Typed(VT_R4, NAN), Typed(VT_R4, NAN), false},
        {Typed(VT_I8, 1LL << 40), Typed(VT_I8, 1LL << 40), true},
        {Typed(VT_UI8, 1LL << 40), Typed(VT_UI8, 1LL << 41), false},
        {Typed(VT_I8, 5LL), Typed(VT_I4, 5), false},
        {Typed(VT_CY, 5LL), Typed(VT_CY, 5LL), true},
        {Decimal(10, 1), Typed(VT_R8, 1.0), true},
        {Decimal(10, 1), Decimal(1, 0), false},
        {a, otherA, true},
        {a, capitalA, false},
        {empty, Typed(VT_BSTR, BSTR{}), false},
        {Typed(VT_ARRAY | VT_BOOL, &array), Typed(VT_ARRAY | VT_BOOL, &array), false},
    });
}

TEST_CASE("a reference compares as what it points to, and one that cannot be followed equals nothing") {
    LONG seven = 7;
    LONGLONG big = 1LL << 40, bigger = 1LL << 41;
    DECIMAL half = Decimal(5, 1).decVal;
    half.wReserved = 0;
    VARIANT reference = Typed(VT_BYREF | VT_I4, &seven);
    SAFEARRAY* array = nullptr;
    CheckComparisons({
        {reference, Typed(VT_I4, 7), true},
        {Typed(VT_BYREF | VT_VARIANT, &reference), Typed(VT_R8, 7.0), true},
        {Typed(VT_BYREF | VT_DECIMAL, &half), Decimal(5, 1), true},
        {Typed(VT_BYREF | VT_I8, &big), Typed(VT_I8, big), true},
        {Typed(VT_BYREF | VT_I8, &big), Typed(VT_BYREF | VT_I8, &bigger), false},
        {Typed(VT_BYREF | VT_ARRAY | VT_BOOL, &array), Variant(), false},
        {Typed(VT_BYREF | VT_I4, PVOID{}), Variant(), false},
        {Typed(VT_BYREF | VT_VARIANT, PVOID{}), Variant(), false},
    });
    CHECK(DerefVariant(Typed(VT_BYREF | VT_ARRAY | VT_BOOL, &array)).vt == VT_EMPTY);
}

TEST_CASE("objects compare through their clone helper, or by identity") {
    Comparable plain, otherPlain, one(1), otherOne(1), two(2);
    const auto object = [](IUnknown* pointer) { return Typed(VT_UNKNOWN, pointer); };
    CheckComparisons({
        {object(nullptr), Typed(VT_DISPATCH, PVOID{}), true},
        {object(nullptr), object(&plain), false},
        {object(&plain), Typed(VT_DISPATCH, &plain), true},
        {object(&plain), object(&otherPlain), false},
        {object(&plain), object(&one), false},
        {object(&one), object(&otherOne), true},
        {object(&one), object(&two), false},
    });
    CHECK(plain.references + one.references == 0);
}

TEST_CASE("a VARIANT reads as a number") {
    constexpr int kUntouched = 42;
    const Variant text(Bstr(L"70000")), word(Bstr(L"maybe"));
    const struct {
        VARIANT value;
        HRESULT result;
        double asDouble;
        LONG asLong;
        SHORT asShort;
    } cases[] = {
        {Typed(VT_UI4, -1), S_OK, 4294967295.0, -1, -1},
        {Typed(VT_I1, -2), S_OK, -2, -2, -2},
        {Typed(VT_BOOL, -1), S_OK, -1, -1, -1},
        {Typed(VT_R8, -2.9), S_OK, -2.9, -2, -2},
        {Decimal(700005, 1), S_OK, 70000.5, 70000, 4464},
        {Typed(VT_NULL, 9), S_OK, 0, 0, 0},
        {text, S_OK, 70000, 70000, VARIANT_TRUE},
        {Typed(VT_DATE, 5.0), S_OK, kUntouched, kUntouched, kUntouched},
        {word, DISP_E_TYPEMISMATCH, kUntouched, kUntouched, kUntouched},
        {Typed(VT_BSTR, BSTR{}), E_POINTER, kUntouched, kUntouched, kUntouched},
    };
    for (const auto& expected : cases) {
        INFO("row ", &expected - cases);
        double asDouble = kUntouched;
        LONG asLong = kUntouched;
        SHORT asShort = kUntouched;
        CHECK_HR(VariantAsDouble(expected.value, &asDouble), expected.result);
        CHECK_HR(VariantAsLong(expected.value, &asLong), expected.result);
        CHECK_HR(VariantToShort(expected.value, &asShort), expected.result);
        CHECK(asDouble == expected.asDouble);
        CHECK(asLong == expected.asLong);
        CHECK(asShort == expected.asShort);
    }

    LONG number = 0;
    for (const double tooLarge : {3e9, -3e9, double(NAN)}) {
        CHECK_HR(VariantToLong(Variant(tooLarge), &number), DISP_E_OVERFLOW);
    }
    VARIANT_BOOL flag = VARIANT_FALSE;
    CHECK_OK(VariantAsBool(Variant(2L), &flag));
    CHECK(flag == VARIANT_TRUE);
}

TEST_CASE("an optional argument is left out, or holds an object of the interface wanted") {
    Comparable plain, helper(1);
    ComPtr<ICloneHelper> found;
    const auto accepted = [&](const VARIANT& value) {
        return VariantIsEmptyOrZero(value, IID_ICloneHelper, found.PutVoid());
    };
    CHECK(accepted(Typed(VT_ERROR, DISP_E_PARAMNOTFOUND)));
    CHECK(accepted(Variant(Bstr(L""))));
    CHECK(accepted(Variant(0.0)));
    CHECK(accepted(Typed(VT_DISPATCH, PVOID{})));
    CHECK_FALSE(accepted(Variant(Bstr(L"0"))));
    CHECK_FALSE(accepted(Variant(1L)));
    CHECK_FALSE(accepted(Typed(VT_BOOL, 0)));
    CHECK_FALSE(accepted(Typed(VT_UNKNOWN, &plain)));
    CHECK(accepted(Typed(VT_UNKNOWN, &helper)));
    CHECK(found.Get() == &helper);
}

}  // namespace lumora::test
