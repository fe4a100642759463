#pragma once

#include "persistence/XmlObjects.h"
#include "persistence/XmlValues.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {

/// The least that can be saved: a text and two sub-objects.
class Sample : public TestObject<IXmlPersistable> {
public:
    static constexpr wchar_t kClassName[] = L"LumoraTests.Sample";

    Bstr name;
    ComPtr<IXmlPersistable> first;
    ComPtr<IXmlPersistable> second;

    STDMETHODIMP GetInterfaceIds(ULONG*, IID**) override { return E_NOTIMPL; }
    STDMETHODIMP GetPersistVersion(LONG*) override { return E_NOTIMPL; }

    STDMETHODIMP GetPersistClassName(BSTR* className) override {
        *className = Bstr(kClassName).Detach();
        return S_OK;
    }

    STDMETHODIMP Save(IUnknown* node, LONG, IUnknown* context) override {
        return Guarded([&] {
            const auto element = Query<IXMLDOMElement>(node);
            if (name.View() == L"faulty") RaiseError(E_ABORT, L"Cannot be saved");
            WriteVersionAttribute(element.Get(), context, L"2");
            WriteBstr(element.Get(), L"Name", name, context);
            WriteSubObject(element.Get(), L"First", first.Get(), context);
            WriteSubObject(element.Get(), L"Second", second.Get(), context);
        });
    }

    STDMETHODIMP Load(IUnknown* node, IUnknown* context) override {
        return Guarded([&] {
            const ChildElements children(Query<IXMLDOMNode>(node).Get());
            ReadBstr(children, L"Name", name);
            if (name.View() == L"faulty") RaiseError(E_ABORT, L"Cannot be loaded");
            first = ReadSubObject(children, L"First", nullptr, context);
            second = ReadSubObject(children, L"Second", nullptr, context);
        });
    }
};

inline ComPtr<Sample> NewSample(const wchar_t* name = nullptr, ComPtr<IXmlPersistable> first = nullptr,
                                ComPtr<IXmlPersistable> second = nullptr) {
    auto sample = MakeTestObject<Sample>();
    sample->name = Bstr(name);
    sample->first = std::move(first);
    sample->second = std::move(second);
    return sample;
}

inline Sample& AsSample(const ComPtr<IXmlPersistable>& object) {
    REQUIRE(object);
    return static_cast<Sample&>(*object);
}

class SampleFactory : public TestObject<IClassFactory> {
    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
        return NewSample()->QueryInterface(iid, out);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

inline ComPtr<ObjectCreator> NewSampleCreator() {
    auto creator = NewCreator();
    creator->classObjects[Sample::kClassName] = MakeTestObject<SampleFactory>();
    return creator;
}

}  // namespace lumora::test
