/*
 * Puts objects implemented by the host among the library's own and checks what happens when they
 * fail or interfere. Foreign refuses its common members with E_ABORT and can run a callback in the
 * middle of a call. One group of tests follows that failure, and its error description, out of
 * copies, compares and searches. The other uses the callback to take an object away from its
 * holder during a call and checks that the library still holds a reference.
 */
#include <functional>

#include "tests/page/Samples.h"
#include "tests/support/TestObject.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

/// A host's object whose common members fail.
template <class Dual>
class Foreign : public TestDual<Dual>, public ISupportErrorInfo {
public:
    /// What the host does the next time that its object is queried or refuses a call.
    std::function<void()> whenCalled;
    /// Whether the object answers `ISupportErrorInfo`, which vouches for what it leaves on the thread.
    bool offersErrorInfo = true;
    /// Whether a refusal leaves an error of its own on the thread.
    bool setsErrorInfo = true;

    // The callback comes before the answer, so a test can step in at a mere query, before any
    // member has been called. All interfaces but ISupportErrorInfo are left to the base.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) final {
        CallBack();
        if (iid != IID_ISupportErrorInfo || !offersErrorInfo) return TestDual<Dual>::QueryInterface(iid, out);
        AddRef();
        *out = static_cast<ISupportErrorInfo*>(this);
        return S_OK;
    }
    // Both bases bring their own AddRef and Release. Sending them to one implementation keeps a
    // single count, whichever interface the caller holds.
    STDMETHODIMP_(ULONG) AddRef() final { return TestDual<Dual>::AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return TestDual<Dual>::Release(); }
    // Vouches for the one interface only. A caller that used the object through another one gets
    // S_FALSE and has no claim to the description.
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) final { return iid == __uuidof(Dual) ? S_OK : S_FALSE; }
    STDMETHODIMP Clone(VARIANT_BOOL, Dual**) final { return Refuse(); }
    STDMETHODIMP CopyTo(Dual*, VARIANT_BOOL) final { return Refuse(); }
    STDMETHODIMP Equals(Dual*, VARIANT_BOOL*) final { return Refuse(); }
    STDMETHODIMP get_ClassName(BSTR*) final { return Refuse(); }

protected:
    HRESULT Refuse() {
        // The callback runs first, so calls that it makes cannot replace the error information set
        // for this refusal.
        CallBack();
        return setsErrorInfo ? CreateAndSetErrorInfo(E_ABORT, L"Refused") : E_ABORT;
    }

private:
    void CallBack() {
        // The exchange empties whenCalled before the function runs. The callback may therefore
        // cause further calls to this object without starting itself again, and it runs once only.
        if (whenCalled) std::exchange(whenCalled, nullptr)();
    }
};

// Getter and setter both go through Refuse, so each of them can also set off the callback.
#define REFUSED_PROPERTY(Type, Name)       \
    STDMETHODIMP get_##Name(Type*) final { \
        return Refuse();                   \
    }                                      \
    STDMETHODIMP put_##Name(Type) final {  \
        return Refuse();                   \
    }

class ForeignBookmark : public Foreign<ITKVReportPartBookmark> {
    REFUSED_PROPERTY(BSTR, ReportURI)
    REFUSED_PROPERTY(ITKVReportPartID*, ReportPartID)
};

class ForeignContext : public Foreign<ITKVSubreportContext> {
    REFUSED_PROPERTY(BSTR, SubreportName)
    REFUSED_PROPERTY(LONG, SubreportIndex)
    REFUSED_PROPERTY(LONG, PageNumber)
    REFUSED_PROPERTY(ITKVGroupTreeNodeID*, ContainingGroupInfo)
    STDMETHODIMP MatchSubreport(ITKVSubreportContext*, VARIANT_BOOL*) final { return Refuse(); }
};

/// Takes the two properties that a copy begins with, and notes the length that the text's BSTR states.
class ForeignSection : public Foreign<ITKVSectionInstance> {
public:
    UINT statedLength = 0;

private:
    STDMETHODIMP get_OverriddenInfo(LONG*) final { return Refuse(); }
    STDMETHODIMP put_OverriddenInfo(LONG) final { return S_OK; }
    STDMETHODIMP get_StyleSheetName(BSTR*) final { return Refuse(); }
    STDMETHODIMP put_StyleSheetName(BSTR name) final {
        // SysStringLen reads the length stored ahead of the text. A plain pointer has other memory
        // there, so the number tells whether a real BSTR arrived.
        statedLength = SysStringLen(name);
        return S_OK;
    }

    REFUSED_PROPERTY(BSTR, SectionName)
    REFUSED_PROPERTY(BSTR, GroupNamePath)
    REFUSED_PROPERTY(LONG, OffsetInPageX)
    REFUSED_PROPERTY(LONG, OffsetInPageY)
    REFUSED_PROPERTY(LONG, Width)
    REFUSED_PROPERTY(LONG, Height)
    REFUSED_PROPERTY(OLE_COLOR, BackgroundColor)
    REFUSED_PROPERTY(KvAreaKindEnum, Kind)
    REFUSED_PROPERTY(ITKVGroupTreeNodeID*, GroupTreeNodeID)
    REFUSED_PROPERTY(ITKVReportObjectInstances*, ReportObjectInstances)
    REFUSED_PROPERTY(VARIANT_BOOL, EnableUnderlaySection)
    REFUSED_PROPERTY(VARIANT_BOOL, Highlight)
    STDMETHODIMP IsPropertyOverridden(KvOverriddenPropertyEnum, VARIANT_BOOL*) final { return Refuse(); }
};

class ForeignGroupID : public Foreign<ITKVGroupTreeNodeID> {
    REFUSED_PROPERTY(BSTR, GroupName)
    REFUSED_PROPERTY(LONG, GroupLevel)
    REFUSED_PROPERTY(VARIANT, GroupPath)
    REFUSED_PROPERTY(BSTR, GroupNamePath)
    STDMETHODIMP MatchID(ITKVGroupTreeNodeID*, VARIANT_BOOL*) final { return Refuse(); }
};

/// Whether there is a reference beside the test's one.
template <class Object>
bool IsHeldByAnother(Object* object) {
    // Release returns the count that is left: 1 is the test's own reference, more means that
    // someone else has one. The test must therefore hold exactly one itself.
    object->AddRef();
    return object->Release() > 1;
}

/// Has the host take an object from its holder when its own object is next called. `held` then tells whether
/// something beside the test still holds the object.
template <class Host, class Object>
void TakeWhenCalled(Host& host, Object* object, bool& held, std::function<void()> take) {
    // `held` is captured by reference and must outlive the call under test. The object is taken
    // away first and counted afterwards, so the holder's former reference is not in the count.
    host.whenCalled = [=, &held] {
        take();
        held = IsHeldByAnother(object);
    };
}

void CheckRefused(HRESULT result) {
    CHECK_HR(result, E_ABORT);
    CHECK(TakeErrorDescription() == L"Refused");
}

ReportObject WithForeignBookmark() {
    // The local reference to the bookmark ends with the statement, so from then on the report
    // object alone keeps it alive.
    const auto object = Create<ITKVReportObjectInstance>(CLSID_CrossTabObjectInstance);
    CheckHResult(object->put_ReportPartBookmark(MakeTestObject<ForeignBookmark>().Get()));
    return object;
}

}  // namespace

TEST_CASE("a foreign target gets a borrowed text as a real BSTR, and its failure ends a copy or a compare") {
    const auto section = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    // Skips the 11 characters of "no length, " and points at "Bold". What lies directly before it
    // is text, not the length that a BSTR has there.
    const wchar_t* insideLongerText = L"no length, Bold" + 11;
    CHECK_OK(Query<ITKVSectionInstanceEx>(section)->setStyleSheetName(insideLongerText));

    const auto foreign = MakeTestObject<ForeignSection>();
    CheckRefused(section->CopyTo(foreign.Get(), VARIANT_TRUE));
    // The four letters of "Bold": the copy made a BSTR for the setter instead of passing on the
    // borrowed pointer.
    CHECK(foreign->statedLength == 4);
    VARIANT_BOOL equal;
    CheckRefused(section->Equals(foreign.Get(), &equal));
}

TEST_CASE("a held object's failure comes out of a deep copy and a compare of the whole page") {
    const Page page = PageWith({WithForeignBookmark()});
    Page clone;
    CheckRefused(page->Clone(VARIANT_TRUE, clone.Put()));
    CHECK_FALSE(clone);
    // A section compares its report objects as `ITKVReportObjectInstance`, for which none vouches for its error.
    VARIANT_BOOL equal;
    CHECK_HR(page->Equals(PageWith({WithForeignBookmark()}).Get(), &equal), E_ABORT);
    CHECK(TakeErrorDescription().empty());
    // A shallow clone shares the bookmark with the page. The compare succeeds although the
    // bookmark would refuse, so an object that both sides share is not asked.
    CHECK(Equal(CloneOf(page, false), page));
}

TEST_CASE("a copy that fails half-way leaves what it has put") {
    const ReportObject source = WithForeignBookmark();
    // Width and Highlight lie on either side of the bookmark in the order of copying. The target
    // has the new width and the old highlight, which shows where the copy stopped and that nothing
    // was undone.
    CHECK_OK(source->put_Width(5));
    CHECK_OK(source->put_Highlight(VARIANT_TRUE));
    const auto target = Create<ITKVReportObjectInstance>(CLSID_CrossTabObjectInstance);
    CheckRefused(source->CopyTo(target.Get(), VARIANT_TRUE));
    CHECK(GET(target, Width) == 5);
    CHECK(GET(target, Highlight) == VARIANT_FALSE);
}

TEST_CASE("a collection passes on an item's failure and answers no") {
    const auto ours = Create<ITKVSectionInstances>(CLSID_SectionInstances);
    // Cloned while still empty, as a deep copy of the foreign section would fail.
    const auto theirs = CloneOf(ours);
    CHECK_OK(ours->Add(MakeTestObject<ForeignSection>().Get()));
    CHECK_OK(theirs->Add(MakeTestObject<ForeignSection>().Get()));

    // Starts as true, and the index below as 0, so that the checks prove that a failing call still
    // writes its answer of no: VARIANT_FALSE and -1.
    VARIANT_BOOL equal = VARIANT_TRUE;
    CheckRefused(ours->Equals(theirs.Get(), &equal));
    CHECK(equal == VARIANT_FALSE);
    LONG index = 0;
    CheckRefused(ours->FindIndexOf(ItemAt(theirs, 0).Get(), &index));
    CHECK(index == -1);
}

TEST_CASE("a failed compare passes on only the error information that the failing object vouches for") {
    // Without ISupportErrorInfo the description has to be dropped even if the object did set one,
    // since nothing says that it belongs to this failure.
    const struct {
        bool offers, sets;
        std::wstring seen;
    } cases[] = {{true, true, L"Refused"}, {false, true, L""}, {false, false, L""}};
    for (const auto& [offers, sets, seen] : cases) {
        CAPTURE(offers);
        CAPTURE(sets);
        const auto foreign = MakeTestObject<ForeignSection>();
        foreign->offersErrorInfo = offers;
        foreign->setsErrorInfo = sets;
        const auto ours = Create<ITKVSectionInstances>(CLSID_SectionInstances);
        const auto theirs = Create<ITKVSectionInstances>(CLSID_SectionInstances);
        CHECK_OK(ours->Add(foreign.Get()));
        CHECK_OK(theirs->Add(Create<ITKVSectionInstance>(CLSID_SectionInstance).Get()));

        VARIANT_BOOL equal;
        // An older error is left on the thread on purpose. Were it not cleared, a case that
        // expects no description would report "Earlier".
        CreateAndSetErrorInfo(E_FAIL, L"Earlier");
        CHECK_HR(ours->Equals(theirs.Get(), &equal), E_ABORT);
        CHECK(TakeErrorDescription() == seen);
        LONG index;
        CreateAndSetErrorInfo(E_FAIL, L"Earlier");
        // Now the foreign object is the argument and the library's own section is the entry, and
        // the same rules must hold.
        CHECK_HR(theirs->FindIndexOf(foreign.Get(), &index), E_ABORT);
        CHECK(TakeErrorDescription() == seen);
    }
}

TEST_CASE("a question that a foreign object cannot answer fails, and answers no") {
    const ReportObject object = WithForeignBookmark();
    // With the flag set, the answer depends on the bookmark, which refuses. The result starts as
    // true so that the no must have been written.
    CHECK_OK(object->put_HasBookmark(VARIANT_TRUE));
    VARIANT_BOOL bookmarked = VARIANT_TRUE;
    CHECK_HR(object->HasReportPartBookmark(&bookmarked), E_ABORT);
    CHECK(bookmarked == VARIANT_FALSE);

    const auto context = Create<ITKVSubreportContext>(CLSID_SubreportContext);
    VARIANT_BOOL matched = VARIANT_TRUE;
    CHECK_HR(context->MatchSubreport(MakeTestObject<ForeignContext>().Get(), &matched), E_ABORT);
    CHECK(matched == VARIANT_FALSE);
}

TEST_CASE("a collection that the host takes from its page lives until it has been cloned") {
    const Page page = NewPage();
    const auto sections = GET(page, SectionInstances);
    const auto foreign = MakeTestObject<ForeignSection>();
    CHECK_OK(sections->Add(foreign.Get()));
    bool held = false;
    // Set up only after Add, whose own queries would otherwise use up the callback. During the
    // clone the page then loses its collection, and `held` is true only if the clone has a
    // reference of its own beside `sections`.
    TakeWhenCalled(*foreign, sections.Get(), held, [&] { page->put_SectionInstances(nullptr); });
    Page clone;
    CheckRefused(page->Clone(VARIANT_TRUE, clone.Put()));
    CHECK(held);
}

TEST_CASE("a group that the host takes from its subreport context lives until it has been matched") {
    const auto ours = Create<ITKVSubreportContext>(CLSID_SubreportContext);
    // Cloned before the groups are put, so the two contexts differ only in their groups.
    const auto theirs = CloneOf(ours);
    const auto group = NewGroupID(L"North");
    const auto foreign = MakeTestObject<ForeignGroupID>();
    CHECK_OK(ours->put_ContainingGroupInfo(group.Get()));
    CHECK_OK(theirs->put_ContainingGroupInfo(foreign.Get()));
    bool held = false;
    // The foreign group in the one context makes the host take the group out of the other, while
    // the match is still working with both.
    TakeWhenCalled(*foreign, group.Get(), held, [&] { ours->put_ContainingGroupInfo(nullptr); });
    VARIANT_BOOL matched;
    CheckRefused(ours->MatchSubreport(theirs.Get(), &matched));
    CHECK(held);
}

TEST_CASE("a group or a bookmark that the host takes from its holder lives until it has answered") {
    const auto section = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    const auto group = MakeTestObject<ForeignGroupID>();
    CHECK_OK(section->put_GroupTreeNodeID(group.Get()));
    bool held = false;
    // Here the object that is called and the one that is taken away are the same. Without a
    // reference held by the section's getter, the group could be destroyed inside its own method.
    TakeWhenCalled(*group, group.Get(), held, [&] { section->put_GroupTreeNodeID(nullptr); });
    Bstr path;
    CheckRefused(section->get_GroupNamePath(path.Put()));
    CHECK(held);

    const auto object = Create<ITKVReportObjectInstance>(CLSID_CrossTabObjectInstance);
    const auto bookmark = MakeTestObject<ForeignBookmark>();
    CHECK_OK(object->put_ReportPartBookmark(bookmark.Get()));
    // Needed for the question to reach the bookmark, as only a call to the bookmark sets off the
    // callback.
    CHECK_OK(object->put_HasPartsDrilldown(VARIANT_TRUE));
    // Reset, since the first half has left it true and the second check would otherwise pass
    // without a callback.
    held = false;
    TakeWhenCalled(*bookmark, bookmark.Get(), held, [&] { object->put_ReportPartBookmark(nullptr); });
    VARIANT_BOOL drillsDown;
    CheckRefused(object->HasReportPartDrilldown(&drillsDown));
    CHECK(held);
}

TEST_CASE("an enumerator gets the entries of the moment, even if one of them empties the collection") {
    const auto sections = Create<ITKVSectionInstances>(CLSID_SectionInstances);
    const auto foreign = MakeTestObject<ForeignSection>();
    const auto last = Create<ITKVSectionInstance>(CLSID_SectionInstance);
    CHECK_OK(sections->Add(foreign.Get()));
    CHECK_OK(sections->Add(last.Get()));
    // Set after both Adds, so the first query during the enumeration empties the collection before
    // the second entry has been handed out.
    foreign->whenCalled = [&] { sections->RemoveAll(); };

    const auto enumerator = Query<IEnumVARIANT>(GET(sections, _NewEnum));
    Variant entries[2];
    CHECK_OK(enumerator->Next(2, entries, nullptr));
    // The last section still arrives although the collection no longer has it, so the enumerator
    // works from its own list of entries.
    CHECK(IsSameObject(entries[1].pdispVal, last.Get()));
}

TEST_CASE("a held object that cannot save itself is saved as null") {
    // The save as a whole succeeds. The foreign bookmark leaves an element without attributes,
    // just as a null one would.
    CHECK(Attributes(Child(SaveToElement(WithForeignBookmark().Get()), L"ReportPartBookmark")) == L"");
}

}  // namespace lumora::test
