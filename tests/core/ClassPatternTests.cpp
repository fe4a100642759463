// The pattern that all classes share, tried on every row of the class table.

#include "idl/Persistence.h"
#include "tests/support/ClassTable.h"
#include "tests/support/Objects.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

template <class Check>
void ForEachClass(Check check) {
    REQUIRE_FALSE(ClassTable().empty());
    for (const ClassRow& row : ClassTable()) {
        INFO("class ", row.name);
        CHECK_NOTHROW(check(row));
    }
}

/// Calls `check` with a new object in which one property was changed, for each property that can be.
template <class Check>
void ForEachChange(const ClassRow& row, Check check) {
    for (const PropertyInfo& property : row.Create().Properties()) {
        if (!property.hasSetter) continue;
        INFO("property ", property.name);
        const LateBound changed = row.Create();
        const bool implemented = !HasWord(row.notImplemented, property.name);
        const Variant value = OtherValue(changed, property);
        if (value.vt == VT_EMPTY) {
            CHECK_MESSAGE(!row.Carries(property.name), "no class of the table can serve as its value");
            continue;
        }
        CHECK_HR(changed.Put(property.name, value), implemented ? S_OK : E_NOTIMPL);
        if (implemented) check(changed, property, value);
    }
}

bool Answers(IUnknown* object, REFIID iid) {
    ComPtr<IUnknown> answer;
    return object->QueryInterface(iid, answer.PutVoid()) == S_OK && IsSameObject(answer.Get(), object);
}

void CheckLoadsBack(const ClassRow& row, const LateBound& object) {
    for (const LONG flags : {0, kvXmlOmitNullValues | kvXmlOmitCurrentVersion}) {
        const Element saved = SaveToElement(object.Object(), NewContext(flags).Get());
        for (const Element& element : {saved, Reparse(saved)}) {
            const LateBound loaded = row.Create();
            CHECK_OK(LoadFromElement(loaded.Object(), element));
            CHECK(loaded.Equals(object));
        }
    }
}

/// What a getter gives; empty for E_NOTIMPL, which is the answer for a picture until one has been given.
Variant ValueOrEmpty(const LateBound& object, const PropertyInfo& property) {
    Variant value;
    const HRESULT result = Raised([&] { value = object.Get(property.name); });
    if (result != E_NOTIMPL) PassOnFailure(result);
    return value;
}

class Outer : public TestObject<IUnknown> {};

}  // namespace

TEST_CASE("every class answers exactly the interfaces of its table") {
    Iids known{IID_ICloneHelper, IID_IFontDisp};
    for (const ClassRow& row : ClassTable()) known.insert(known.end(), row.interfaces.begin(), row.interfaces.end());

    ForEachClass([&](const ClassRow& row) {
        const auto object = Create<IUnknown>(row.clsid);
        for (const IID& iid : known) CHECK(Answers(object.Get(), iid) == row.Answers(iid));

        ComPtr<IUnknown> first;
        object->QueryInterface(row.interfaces.front(), first.PutVoid());
        CHECK(first.Get() == object.Get());

        if (const auto support = Query<ISupportErrorInfo>(object)) {
            const IID dual = LateBound(object.Get()).Dual();
            for (const IID& iid : row.interfaces) {
                CHECK_HR(support->InterfaceSupportsErrorInfo(iid), iid == dual ? S_OK : S_FALSE);
            }
        }
        if (const auto persistable = Query<IXmlPersistable>(object)) {
            ULONG count = 0;
            IID* ids = nullptr;
            REQUIRE_OK(persistable->GetInterfaceIds(&count, &ids));
            CHECK(Iids(ids, ids + count) == row.interfaces);
            CoTaskMemFree(ids);
        }
    });
}

TEST_CASE("every class is registered under both ProgIDs and knows its name") {
    ForEachClass([](const ClassRow& row) {
        for (const std::wstring& progId : {L"KorvelReports." + row.name, L"KorvelReports12." + row.name + L".1"}) {
            CLSID clsid{};
            CHECK_OK(CLSIDFromProgID(progId.c_str(), &clsid));
            CHECK((clsid == row.clsid));
        }
        const LateBound object = row.Create();
        if (!object.Has(L"ClassName")) return;
        const std::wstring prefix = row.Answers(IID_IXmlPersistable) ? L"KorvelReports12." : L"";
        CHECK(Describe(object.Get(L"ClassName")) == prefix + row.name);
    });
}

TEST_CASE("every class but the grid content can be aggregated") {
    ForEachClass([](const ClassRow& row) {
        const auto outer = ComPtr<IUnknown>::Adopt(new Outer);
        ComPtr<IUnknown> inner;
        const auto create = [&](REFIID iid) {
            return CoCreateInstance(row.clsid, outer.Get(), CLSCTX_INPROC_SERVER, iid, inner.PutVoid());
        };
        CHECK_HR(create(IID_IDispatch), CLASS_E_NOAGGREGATION);
        CHECK_HR(create(IID_IUnknown), row.clsid == CLSID_KVGridContent ? CLASS_E_NOAGGREGATION : S_OK);
        if (!inner) return;
        CHECK(Query<IUnknown>(inner).Get() == inner.Get());
        CHECK(Query<IUnknown>(Query<IDispatch>(inner)).Get() == outer.Get());
    });
}

TEST_CASE("a new object has its defaults, and no getter writes through a null pointer") {
    ForEachClass([](const ClassRow& row) {
        const LateBound object = row.Create();
        for (const PropertyInfo& property : object.Properties()) {
            INFO("property ", property.name);
            const HRESULT withNull = object.CallGetter(property, nullptr);
            CHECK((withNull == E_POINTER || withNull == E_INVALIDARG || withNull == E_NOTIMPL));

            std::wstring value;
            const HRESULT result = Raised([&] { value = Describe(object.Get(property)); });
            if (property.name == L"ClassName" || (result == E_NOTIMPL && HasWord(row.notImplemented, property.name))) {
                continue;
            }
            const std::map<VARTYPE, std::wstring> zero{
                {VT_BOOL, L"False"}, {VT_BSTR, L"<null>"}, {VT_DISPATCH, L"<null>"}, {VT_VARIANT, L""}};
            std::wstring expected = zero.contains(property.type) ? zero.at(property.type) : L"0";
            if (row.defaults.contains(property.name)) expected = row.defaults.at(property.name);
            CHECK((FAILED(result) ? L"<fails>" : value) == expected);
        }
    });
}

TEST_CASE("a property gives back what it was given") {
    ForEachClass([](const ClassRow& row) {
        ForEachChange(row, [](const LateBound& changed, const PropertyInfo& property, const Variant& value) {
            const Variant held = changed.Get(property.name);
            CHECK(Describe(held) == Describe(value));
            if (value.vt == VT_DISPATCH) CHECK(IsSameObject(held.punkVal, value.punkVal));
        });
    });
}

TEST_CASE("copy, compare and XML carry the listed properties and no others") {
    ForEachClass([](const ClassRow& row) {
        const LateBound fresh = row.Create();
        if (!fresh.Has(L"Clone")) return;
        CHECK(fresh.Equals(row.Create()));
        CHECK_FALSE(fresh.Equals(row.CreateSample()));
        CHECK(row.CreateSample().Clone().Equals(row.CreateSample()));

        ForEachChange(row, [&](const LateBound& changed, const PropertyInfo& property, const Variant& value) {
            const bool carried = row.Carries(property.name);
            CHECK(changed.Equals(fresh) == !carried);
            CHECK(fresh.Equals(changed) == !carried);
            for (const bool deep : {true, false}) {
                const LateBound clone = changed.Clone(deep);
                CHECK(clone.Equals(changed));
                const Variant held = ValueOrEmpty(clone, property);
                CHECK(Describe(held) == Describe(carried ? value : ValueOrEmpty(fresh, property)));
                if (value.vt == VT_DISPATCH) CHECK(IsSameObject(held.punkVal, value.punkVal) == (carried && !deep));
            }
            if (row.Answers(IID_IXmlPersistable) && carried) CheckLoadsBack(row, changed);
        });
    });
}

TEST_CASE("a persistent class saves its elements in order, and refuses what is no element") {
    ForEachClass([](const ClassRow& row) {
        if (!row.Answers(IID_IXmlPersistable)) return;
        const LateBound sample = row.CreateSample();
        const Element saved = SaveToElement(sample.Object());
        CHECK(Attributes(saved) == L"version=2");
        CHECK(ChildNames(saved) == row.carried + row.itemElement);
        CheckLoadsBack(row, sample);

        const auto persistable = Query<IXmlPersistable>(sample.Object());
        CHECK_HR(persistable->Save(NewDocument().Get(), 1, nullptr), E_INVALIDARG);
        CHECK_HR(persistable->Load(nullptr, nullptr), E_INVALIDARG);
        ComPtr<IErrorInfo> error;
        CHECK_HR(GetErrorInfo(0, error.Put()), S_FALSE);
        CHECK(sample.Equals(row.CreateSample()));
    });
}

}  // namespace lumora::test
