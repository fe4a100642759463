/*
 * Covers how object graphs and collections go through XML: shared and nested objects, ids and
 * content ids, versions, and the choice of who creates an object. A save writes attributes that a
 * later load resolves through a context, which maps ids to objects; Loaded gives each load a new
 * context, so no id carries over. Creation is tried with the caller's creator, then the context's,
 * then by ProgID, and SampleRegistration makes that last step possible for the sample class.
 * Failing documents are checked for their exact error code, and where it matters for what they
 * leave behind.
 */
#include <functional>

#include "persistence/XmlCollections.h"
#include "tests/page/Samples.h"
#include "tests/persistence/Sample.h"

namespace lumora::test {
namespace {

/// Registers the sample class as "LumoraTests.Sample.1" for as long as it lives.
class SampleRegistration {
public:
    // Makes the ProgID lead to a factory that lives in this process. The registry key alone would
    // only yield a class id with nothing behind it. The server kind decides which creation
    // requests can find the factory.
    explicit SampleRegistration(DWORD serverKind) {
        constexpr wchar_t kClassId[] = L"{6C1B7E52-3D94-4F0A-9B68-A25E07C4D1F3}";
        REQUIRE(RegSetValueW(HKEY_CLASSES_ROOT, kClassIdKey, REG_SZ, kClassId, 0) == ERROR_SUCCESS);
        CLSID clsid;
        REQUIRE_OK(CLSIDFromString(kClassId, &clsid));
        // REGCLS_MULTI_SEPARATE keeps the two server kinds apart. With REGCLS_MULTIPLEUSE a
        // factory registered as a local server would answer in-process requests too, and the case
        // about servers outside the process would lose its meaning.
        REQUIRE_OK(CoRegisterClassObject(clsid, MakeTestObject<SampleFactory>().Get(), serverKind,
                                         REGCLS_MULTI_SEPARATE, &cookie_));
    }
    // Undoes both steps of the constructor; the tree delete starts at the ProgID, so its CLSID
    // subkey goes with it.
    ~SampleRegistration() {
        CoRevokeClassObject(cookie_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"LumoraTests.Sample.1");
    }

private:
    static constexpr wchar_t kClassIdKey[] = L"LumoraTests.Sample.1\\CLSID";
    DWORD cookie_ = 0;
};

// Fails with a description of its own, which lets a case tell this refusal from an error made
// elsewhere.
class RefusingCreator : public TestObject<ITKVObjectCreator> {
    STDMETHODIMP CreateObject(BSTR, BSTR, REFIID, void**) override {
        return CreateAndSetErrorInfo(E_ACCESSDENIED, L"Not allowed");
    }
};

struct Numbers final : IXmlCollection {
    std::vector<LONG> items;

    LONG Count() override { return LONG(items.size()); }
    void Clear() override { items.clear(); }
    void WriteItem(IXMLDOMElement* element, IUnknown*, LONG index) override { SetElementValue(element, items[index]); }
    void AddFromXml(IXMLDOMElement* element, IUnknown*) override {
        // The item is added after its text has been converted, so a bad element raises before it
        // can change the list.
        LONG item = 0;
        GetElementValue(element, item);
        items.push_back(item);
    }
};

ComPtr<Sample> Loaded(const Element& element) {
    auto sample = NewSample();
    REQUIRE_OK(LoadFromElement(sample.Get(), element, NewContext(0, NewSampleCreator()).Get()));
    return sample;
}

}  // namespace

TEST_CASE("an object with two holders is written twice and shared again on load") {
    const auto shared = NewSample(L"shared");
    // The same object is both First and Second of the root.
    const Element saved = SaveToElement(NewSample(L"root", shared, shared).Get(), NewContext().Get());
    // The second mention repeats the whole content and carries the id, so it can be read in full
    // or resolved to the object loaded for First.
    CHECK(Attributes(Child(saved, L"Second")) == L"xsi:type=LumoraTests.Sample id=1 version=2");
    CHECK(ChildNames(Child(saved, L"Second")) == L"Name First Second");

    for (const Element& element : {saved, Reparse(saved)}) {
        const auto loaded = Loaded(element);
        CHECK(AsSample(loaded->first).name.View() == L"shared");
        // Compares addresses: equal content in two separate objects would not be enough.
        CHECK(loaded->first.Get() == loaded->second.Get());
        CHECK_FALSE(AsSample(loaded->first).first);
    }
}

TEST_CASE("with all flags, equal content, null values and the current version are left out") {
    const auto context = NewContext(kvXmlOmitNullValues | kvXmlUseContentIds | kvXmlOmitCurrentVersion);
    // The two children are separate objects with equal content, which is what content ids, unlike
    // plain ids, can join.
    const Element saved = SaveToElement(NewSample(nullptr, NewSample(L"a"), NewSample(L"a")).Get(), context.Get());
    // The root writes its version because the new context has no current one yet. The children
    // have the same version and leave it out.
    CHECK(Attributes(saved) == L"version=2");
    CHECK(ChildNames(saved) == L"First Second");
    CHECK(Attributes(Child(saved, L"First")) == L"xsi:type=LumoraTests.Sample id=1");
    CHECK(ChildNames(Child(saved, L"First")) == L"Name");
    // Second has an id of its own, 2, and points by content-id to the element with id 1, so it
    // needs no children.
    CHECK(Attributes(Child(saved, L"Second")) == L"xsi:type=LumoraTests.Sample id=2 content-id=1");
    CHECK(ChildNames(Child(saved, L"Second")).empty());

    const auto loaded = Loaded(Reparse(saved));
    CHECK(AsSample(loaded->second).name.View() == L"a");
    // Two equal objects went in, and one object with two holders comes out.
    CHECK(loaded->first.Get() == loaded->second.Get());
}

TEST_CASE("an object that the document names again inside itself fails its load, since it would hold itself") {
    // While the object with id 7 is still being loaded, its Second asks for id 7. Linking them
    // would make a reference cycle that is never released.
    const Element element =
        ParseElement(L"<o><First xsi:type='LumoraTests.Sample' id='7'><Second id='7'/></First></o>");
    CHECK_HR(LoadFromElement(NewSample().Get(), element, NewContext(0, NewSampleCreator()).Get()), E_FAIL);
    CHECK(TakeErrorDescription().find(L"An object is named inside itself") != std::wstring::npos);
}

TEST_CASE("a document that names the object a host loads inside that object fails its load, and leaves nothing alive") {
    // Each document names an id where it holds an object, with nothing else that could make one.
    const struct {
        // Each row wraps the id between before and after to form a document; named then fetches
        // what the loaded host holds in that place.
        const char* name;
        CLSID clsid;
        std::wstring_view before, after;
        std::function<ComPtr<IUnknown>(IUnknown* loaded)> named;
    } documents[] = {
        {"a node", CLSID_GroupTreeNode,
         L"<o><SubGroupNodes xsi:type='KorvelReports12.GroupTreeNodes'><GroupTreeNode id='", L"'/></SubGroupNodes></o>",
         [](IUnknown* loaded) { return ComPtr<IUnknown>(CALL(Query<ITKVGroupTreeNode>(loaded), GetLastSubgroup)); }},
        {"a page", CLSID_PageObjectInstance,
         L"<o><SectionInstances xsi:type='KorvelReports12.SectionInstances'>"
         L"<SectionInstance xsi:type='KorvelReports12.SectionInstance'>"
         L"<ReportObjectInstances xsi:type='KorvelReports12.ReportObjectInstances'>"
         L"<ReportObjectInstance xsi:type='KorvelReports12.SubreportObjectInstance'><SubreportPageObject id='",
         L"'/></ReportObjectInstance></ReportObjectInstances></SectionInstance></SectionInstances></o>",
         [](IUnknown* loaded) {
             // The page is held several levels down: section, report object, subreport. The check
             // therefore covers indirect containment as well.
             const auto subreport = ObjectAt<ITKVSubreportObjectInstance>(Query<ITKVPageObjectInstance>(loaded), 0);
             ComPtr<ITKVPageObjectInstance> page;
             subreport->get_SubreportPageObject(page.Put());  // fails without a page
             return ComPtr<IUnknown>(page);
         }},
    };
    // The three ids cover the outcomes: 7 names the host itself and must fail, 8 names another
    // registered object and must be linked, and 9 is not registered, so the load succeeds and
    // holds nothing.
    constexpr LONG kTarget = 7, kOther = 8, kUnknown = 9;
    for (const auto& [name, clsid, before, after, named] : documents) {
        INFO(name);
        for (const LONG id : {kTarget, kOther, kUnknown}) {
            CAPTURE(id);
            auto target = Create<IXmlPersistable>(clsid), other = Create<IXmlPersistable>(clsid);
            auto context = NewContext();
            // The host gets its id before its load begins, so the document can name it although no
            // element in the document defines that id.
            REQUIRE_OK(context->RegisterObject(kTarget, target.Get()));
            REQUIRE_OK(context->RegisterObject(kOther, other.Get()));

            const Element element = ParseElement(std::wstring(before) + std::to_wstring(id) + std::wstring(after));
            const HRESULT loaded = LoadFromElement(target.Get(), element, context.Get());
            if (id == kTarget) {
                CHECK_HR(loaded, E_FAIL);
                CHECK(TakeErrorDescription().find(L"An object is named inside itself") != std::wstring::npos);
            } else {
                CHECK_OK(loaded);
                const ComPtr<IUnknown> held = named(target.Get());
                CHECK((id == kOther ? IsSameObject(held.Get(), other.Get()) : !held));
            }
            // Every reference held here must go before the server is asked. CanUnloadNow answers
            // S_OK only when no object is left, so a cycle left by the failed load would show.
            target = other = nullptr;
            context = nullptr;
            CHECK_OK(LumoraServer().CanUnloadNow());
        }
    }
}

TEST_CASE("the caller's creator goes before the context's and is told the class and version") {
    const Element element = ParseElement(L"<o xsi:type='LumoraTests.Sample' version='5'/>");
    const auto refusing = NewContext(0, MakeTestObject<RefusingCreator>());
    const auto creator = NewSampleCreator();
    // The context's creator would refuse, so getting an object proves that it was not needed.
    CHECK(ReadObjectElement(element.Get(), creator.Get(), refusing.Get()));
    CHECK(creator->lastRequest == L"LumoraTests.Sample 5");

    // Without a caller's creator the refusal is final: its code and text come through, and the
    // read does not go on to the ProgID.
    CHECK_HR(Raised([&] { ReadObjectElement(element.Get(), nullptr, refusing.Get()); }), E_ACCESSDENIED);
    CHECK(TakeErrorDescription() == L"Not allowed");
}

TEST_CASE("a save loads back by ProgID, with no context and no creator") {
    const SampleRegistration registration(CLSCTX_INPROC_SERVER);
    const Element saved = SaveToElement(NewSample(L"root", NewSample(L"inner")).Get());
    CHECK(Attributes(Child(saved, L"First")) == L"xsi:type=LumoraTests.Sample version=2");
    CHECK(AsSample(ReadSubObject(saved.Get(), L"First", nullptr, nullptr)).name.View() == L"inner");

    // This creator has null for the class. The read still yields an object, so a creator that does
    // not know a class, unlike one that refuses, lets the ProgID have its turn.
    const auto ignorant = NewCreator();
    ignorant->classObjects[Sample::kClassName] = nullptr;
    CHECK(ReadSubObject(saved.Get(), L"First", ignorant.Get(), nullptr));
}

TEST_CASE("a document cannot reach a server outside the process") {
    // The class is registered and its factory is alive, but only as a local server, so the
    // creation must end as if the class did not exist.
    const SampleRegistration registration(CLSCTX_LOCAL_SERVER);
    ComPtr<IUnknown> object;
    CHECK_HR(Raised([&] { CreateObjectByProgID(Sample::kClassName, L"1", IID_IUnknown, object.PutVoid()); }),
             REGDB_E_CLASSNOTREG);
}

TEST_CASE("a bad sub-object fails the load") {
    // The rows fail at successive stages: no class for the name, a real class that lacks the
    // needed interface, an id or content-id that is not a number, and a sample whose own load
    // aborts.
    const struct {
        const wchar_t* text;
        HRESULT result;
    } cases[] = {
        {L"<o xsi:type='LumoraTests.Unknown'/>", CO_E_CLASSSTRING},
        {L"<o xsi:type=''/>", CO_E_CLASSSTRING},
        {L"<o xsi:type='Msxml2.DOMDocument' version='3.0'/>", E_NOINTERFACE},
        {L"<o xsi:type='LumoraTests.Sample' id='x'/>", DISP_E_TYPEMISMATCH},
        {L"<o xsi:type='LumoraTests.Sample' content-id='x'/>", DISP_E_TYPEMISMATCH},
        {L"<o xsi:type='LumoraTests.Sample'><Name>faulty</Name></o>", E_ABORT},
    };
    for (const auto& bad : cases) {
        CAPTURE(bad.text);
        const Element element = ParseElement(bad.text);
        CHECK_HR(Raised([&] { ReadObjectElement(element.Get(), NewSampleCreator().Get(), NewContext().Get()); }),
                 bad.result);
    }
}

TEST_CASE("a sub-object that cannot be saved passes its error on and is not appended") {
    const Element element = NewElement();
    // Name is written before First. The faulty child fails before it is appended, so the element
    // keeps Name and gains no half-written First.
    CHECK_HR(NewSample(L"root", NewSample(L"faulty"))->Save(element.Get(), 1, nullptr), E_ABORT);
    CHECK(TakeErrorDescription() == L"Cannot be saved");
    CHECK(ChildNames(element) == L"Name");
}

TEST_CASE("512 nested objects are saved and loaded") {
    ComPtr<Sample> chain = NewSample(L"last");
    // One object exists before the loop and 511 are wrapped around it, so the chain has 512. The
    // walk below takes the same 511 steps inwards to reach the one named "last".
    for (int depth = 1; depth < 512; ++depth) chain = NewSample(nullptr, chain);

    const auto loaded = Loaded(SaveToElement(chain.Get()));
    Sample* link = loaded.Get();
    for (int depth = 1; depth < 512; ++depth) link = &AsSample(link->first);
    CHECK(link->name.View() == L"last");
}

TEST_CASE("a collection's items go into its container or into the node itself") {
    Numbers written;
    written.items = {3, 1};
    const Element element = NewElement();
    // An empty container name puts the items directly into the node, beside whatever else it
    // holds.
    WriteCollection(element.Get(), L"", L"Item", written, nullptr);
    written.items = {8};
    WriteCollection(element.Get(), L"Box", L"Item", written, nullptr);
    CHECK(ChildNames(element) == L"Item Item Box");

    Numbers read;
    // A null container name works like the empty one. Only direct children count, so the 8 inside
    // Box is not read here.
    ReadCollection(element.Get(), nullptr, L"Item", read, nullptr);
    CHECK(read.items == std::vector<LONG>{3, 1});
    // The result is 8 alone and not 3, 1, 8, because a read clears the collection first. That
    // holds for a missing container too, which leaves it empty.
    ReadCollection(element.Get(), L"Box", L"Item", read, nullptr);
    CHECK(read.items == std::vector<LONG>{8});
    ReadCollection(element.Get(), L"Missing", L"Item", read, nullptr);
    CHECK(read.items.empty());
}

TEST_CASE("a collection reads only its items, and keeps those before a bad one") {
    // Text, the comment and the lower-case i are passed over. Reading stops at "bad", so 1 and 3
    // stay and 5 is never reached.
    const Element element = ParseElement(L"<o>text<I>1</I><!--I--><i>2</i><I>3</I><I>bad</I><I>5</I></o>");
    Numbers read;
    CHECK_HR(Raised([&] { ReadCollection(element.Get(), L"", L"I", read, nullptr); }), DISP_E_TYPEMISMATCH);
    CHECK(read.items == std::vector<LONG>{1, 3});
}

}  // namespace lumora::test
