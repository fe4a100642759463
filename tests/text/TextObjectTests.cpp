/*
 * Checks text objects: how their text is put together from paragraphs, lines, tab units and runs,
 * when it is kept, and how the default object, cloning and saving affect it. NewTextObject builds
 * the tree from nested vectors, with runs that are locals of the test and are only borrowed by the
 * lines. ForeignLine stands in for a line implemented by a host. The last cases cover the classes
 * that extend the text object and the string field's own members.
 */
#include "tests/support/TestObject.h"
#include "tests/support/Xml.h"
#include "tests/text/TextFixtures.h"

namespace lumora::test {
namespace {

using TextObject = ComPtr<ITKVTextObjectInstance>;
using Lines = std::vector<ComPtr<ITKVTextLine>>;

// Each inner vector becomes one paragraph. A null line is added as it is, which the failure case
// relies on.
TextObject NewTextObject(const std::vector<Lines>& paragraphs = {}) {
    const auto object = Create<ITKVTextObjectInstance>(CLSID_TextObjectInstance);
    for (const Lines& lines : paragraphs) {
        const auto paragraph = Create<ITKVRuntimeParagraph>(CLSID_RuntimeParagraph);
        for (const auto& line : lines) CheckHResult(GET(paragraph, TextLines)->Add(line.Get()));
        CheckHResult(GET(object, Paragraphs)->Add(paragraph.Get()));
    }
    return object;
}

ComPtr<ITKVTextLine> FirstLine(const TextObject& object, LONG paragraphIndex = 0) {
    const auto paragraph = ItemAt(GET(object, Paragraphs), paragraphIndex);
    return ItemAt(GET(paragraph, TextLines), 0);
}

// The flag arrays have no end mark, and the record's arraySize gives their length.
std::vector<BYTE> FlagsAt(const BYTE* flags, const _KVParagraphElement& run) {
    return {flags, flags + run.arraySize};
}

/// A host's line: one of the server's, except for the raw companion, which it either lacks or has but fails in.
class ForeignLine : public TestObject<ITKVTextLineEx> {
public:
    // The server's line is aggregated with this object as its outer one. COM demands IID_IUnknown
    // for that, and inner_ then answers only for the inner object.
    explicit ForeignLine(bool hasCompanion) : hasCompanion_(hasCompanion) {
        CheckHResult(CoCreateInstance(CLSID_TextLine, this, CLSCTX_INPROC_SERVER, IID_IUnknown, inner_.PutVoid()));
    }

    // The line interface comes from the inner object, whose own queries return here as to its
    // outer object. A query for the companion therefore never reaches the server's version.
    // Without a companion the query is turned into one for IID_NULL, which no interface has.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_ITKVTextLine) return inner_->QueryInterface(iid, out);
        return TestObject::QueryInterface(iid == IID_ITKVTextLineEx && !hasCompanion_ ? IID_NULL : iid, out);
    }
    // The code differs from the E_FAIL of the other bad lines, so a test can see that it is passed
    // on unchanged.
    STDMETHODIMP getParagraphElements(_KVParagraphElement**) override { return E_ACCESSDENIED; }
    STDMETHODIMP setParagraphElements(_KVParagraphElement*) override { return E_ACCESSDENIED; }

private:
    bool hasCompanion_;
    ComPtr<IUnknown> inner_;
};

ComPtr<ITKVTextLine> NewForeignLine(bool hasCompanion) {
    return Query<ITKVTextLine>(MakeTestObject<ForeignLine>(hasCompanion));
}

}  // namespace

TEST_CASE("the object text joins runs, and breaks only between the lines of a paragraph") {
    // Built from the end, as each run takes the address of the next: x, empty, tab, y. The tab's
    // text and the null text add nothing, so the chain from x reads xy.
    auto y = TextRun(L"y");
    auto tab = TextRun(L"\t", &y);
    tab.isTabElement = true;
    auto empty = TextRun(nullptr, &tab);
    auto x = TextRun(L"x", &empty);
    const std::wstring longText(300, L'z');
    auto z = TextRun(longText.c_str());

    // The two units start at x and at y and so read xy and y, together xyy.
    const auto withUnits = [&](ComPtr<ITKVTextLine> line) {
        for (auto* runs : {&x, &y}) CheckHResult(GET(line, TabUnits)->Add(NewTabUnit(runs).Get()));
        return line;
    };
    // Lines within a paragraph are separated even when one has no runs, but paragraphs are joined
    // without a break: y and longText meet directly. Tab units are read only if the line itself
    // has no runs, so the line with both gives y and not yxyy. A line without the companion counts
    // as empty, and its units are not read.
    const std::pair<std::vector<Lines>, std::wstring> cases[] = {
        {{}, L""},
        {{{NewLine(&x), NewLine(nullptr), NewLine(&y)}}, L"xy\r\n\r\ny"},
        {{{NewLine(&y)}, {}, {NewLine(&z), NewLine(&y)}}, L"y" + longText + L"\r\ny"},
        {{{withUnits(NewLine(nullptr))}}, L"xyy"},
        {{{withUnits(NewLine(&y))}}, L"y"},
        {{{withUnits(NewForeignLine(false)), NewLine(&y)}}, L"\r\ny"},
    };
    for (const auto& [paragraphs, expected] : cases) {
        const TextObject object = NewTextObject(paragraphs);
        CHECK(CALL(object, GetObjectText) == expected);
    }
}

TEST_CASE("the object text is built until it is not empty, and then stays where it is") {
    auto run = TextRun(L"");
    const TextObject object = NewTextObject({{NewLine(&run)}});
    const auto raw = Query<ITKVReportObjectInstanceEx>(object);
    CHECK(CALL(raw, GetObjectText) == std::wstring());

    // The record is overwritten in place and the line still points at it, so the object's text
    // changes without a call to the object.
    run = TextRun(L"first");
    const wchar_t* text = CALL(raw, GetObjectText);
    run = TextRun(L"second");
    // Once a text that is not empty has been built, neither new runs nor a new default line
    // replaces it.
    CHECK_OK(object->SetUpDefaultObject(Bstr(L"third").Get()));
    CHECK(CALL(object, GetObjectText) == L"first");
    // The address is compared, because callers of the raw interface may hold on to the pointer.
    CHECK(CALL(raw, GetObjectText) == text);

    // Neither the runs nor the built text go into the clone, and neither counts in the comparison.
    const TextObject clone = CloneOf(object);
    CHECK(CALL(clone, GetObjectText) == L"");
    CHECK(Equal(object, clone));
}

TEST_CASE("a failed build of the object text keeps nothing") {
    auto run = TextRun(L"x");
    const auto withNullUnit = NewLine(nullptr);
    CHECK_OK(GET(withNullUnit, TabUnits)->Add(nullptr));

    const std::pair<ComPtr<ITKVTextLine>, HRESULT> cases[] = {
        {nullptr, E_FAIL}, {withNullUnit, E_FAIL}, {NewForeignLine(true), E_ACCESSDENIED}};
    for (const auto& [badLine, failure] : cases) {
        // The bad line comes second, so the x of the first paragraph has been read when the build
        // fails.
        const TextObject object = NewTextObject({{NewLine(&run)}, {badLine}});
        const auto paragraphs = GET(object, Paragraphs);
        Bstr text;
        CHECK_HR(object->GetObjectText(text.Put()), failure);
        CHECK_FALSE(TakeErrorDescription().empty());
        // A second call must fail in the same way and not return the part gathered before.
        CHECK_HR(object->GetObjectText(text.Put()), failure);

        // A null paragraph fails too. With the first paragraph in its place the text is xx, which
        // shows that no x was left over from the failed builds.
        CHECK_OK(paragraphs->put_Item(1, nullptr));
        CHECK_HR(object->GetObjectText(text.Put()), E_FAIL);
        CHECK_OK(paragraphs->put_Item(1, ItemAt(paragraphs, 0).Get()));
        CHECK(CALL(object, GetObjectText) == L"xx");
    }
}

TEST_CASE("the default object shows its text as one run on one line") {
    const TextObject object = NewTextObject();
    // Any value but 0 will do, to show that the set-up resets it.
    CHECK_OK(object->put_VerticalStartOffset(9));
    CHECK_OK(object->SetUpDefaultObject(Bstr(L"a b\t").Get()));
    CHECK(GET(object, StartLineNumber) == 1);
    CHECK(GET(object, EndLineNumber) == 1);
    CHECK(GET(object, VerticalStartOffset) == 0);
    CHECK(CALL(object, GetObjectText) == L"a b\t");

    const auto paragraph = ItemAt(GET(object, Paragraphs), 0);
    CHECK(GET(paragraph, IndentAndSpacingFormat));
    const _KVParagraphElement& run = *RunsOf(FirstLine(object));
    CHECK(run.CharacterSpacing == 1);
    CHECK(FlagsAt(run.pNeedsToJoinTheNext, run) == std::vector<BYTE>{0, 0, 0, 0});
    // Only the space at index 1 is marked as white space; the tab at index 3 is not.
    CHECK(FlagsAt(run.pIsWhiteSpace, run) == std::vector<BYTE>{0, 1, 0, 0});
    const auto font = GET(run.pFontColor, Font);
    CHECK(GET(font, Size).int64 == 0);
}

TEST_CASE("all default lines of an object show its newest text") {
    const TextObject object = NewTextObject();
    // Null text gives a run of length 0 whose text pointer is still valid.
    CHECK_OK(object->SetUpDefaultObject(nullptr));
    CHECK(RunsOf(FirstLine(object))->arraySize == 0);
    CHECK(RunsOf(FirstLine(object))->pText == std::wstring());

    // The second call adds a paragraph and keeps the first. Both lines point at the same run, so
    // the older one changes as well and the text is newnew.
    CHECK_OK(object->SetUpDefaultObject(Bstr(L"new").Get()));
    CHECK(RunsOf(FirstLine(object, 0)) == RunsOf(FirstLine(object, 1)));
    CHECK(CALL(object, GetObjectText) == L"newnew");
}

TEST_CASE("a default line stays valid after its object is gone") {
    const std::wstring text(100, L' ');
    TextObject object = NewTextObject();
    CHECK_OK(object->SetUpDefaultObject(Bstr(text).Get()));
    // A shallow copy shares the lines and so still sees their runs, which a deep clone would lose.
    TextObject shallowCopy = CloneOf(object, false);
    const auto line = FirstLine(object);

    object = nullptr;
    CHECK(CALL(shallowCopy, GetObjectText) == text);
    // Now only the line is left, and it alone must keep the run's text, flags and font colour
    // alive.
    shallowCopy = nullptr;
    const _KVParagraphElement& run = *RunsOf(line);
    CHECK(run.pText == text);
    CHECK(FlagsAt(run.pIsWhiteSpace, run) == std::vector<BYTE>(text.size(), 1));
    CHECK(GET(run.pFontColor, Font));
}

TEST_CASE("a loaded text object has its lines but not their characters") {
    auto run = TextRun(L"x");
    const TextObject object = NewTextObject({{NewLine(&run), NewLine(&run)}});
    const TextObject loaded = NewTextObject();
    CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(object.Get()))));
    // The two lines come back without runs, so only the break between them remains.
    CHECK(CALL(loaded, GetObjectText) == L"\r\n");
    CHECK(Equal(object, loaded));
}

TEST_CASE("a text object copies into the classes that extend it, but not the other way") {
    const TextObject plain = NewTextObject();
    CHECK_OK(plain->put_EndLineNumber(3));
    // Plain objects compare equal to the extended ones but not the reverse, and copying back fails
    // with E_NOINTERFACE, so the order of the arguments matters in both.
    for (const CLSID& clsid :
         {CLSID_TextObjectInstanceInGrid, CLSID_StringFieldObjectInstance, CLSID_StringFieldObjectInstanceInGrid}) {
        const auto extended = Create<ITKVTextObjectInstance>(clsid);
        CHECK_OK(plain->CopyTo(extended.Get(), VARIANT_TRUE));
        CHECK(GET(extended, EndLineNumber) == 3);
        CHECK(GET(extended, Kind) == kvObjectInstanceKindTextObject);
        CHECK(Equal(plain, extended));
        CHECK_FALSE(Equal(extended, plain));
        CHECK_HR(extended->CopyTo(plain.Get(), VARIANT_TRUE), E_NOINTERFACE);
    }
}

TEST_CASE("a string field can be drilled down by the kind of its field, and a text object never") {
    const auto field = Create<ITKVStringFieldObjectInstance>(CLSID_StringFieldObjectInstance);
    std::vector<LONG> drillable;
    // Starts below zero and runs past the highest kind that can be drilled down, so that
    // neighbouring values are seen to be refused.
    for (LONG kind = -1; kind <= 10; ++kind) {
        CHECK_OK(field->put_FieldType(KvRuntimeFieldKindEnum(kind)));
        if (CALL(field, CanBeDrillDown) == VARIANT_TRUE) drillable.push_back(kind);
    }
    CHECK(drillable == std::vector<LONG>{1, 5, 6, 8});
    CHECK(CALL(NewTextObject(), CanBeDrillDown) == VARIANT_FALSE);
}

TEST_CASE("a string field borrows a raw name, and its clone owns it") {
    const auto field = Create<ITKVStringFieldObjectInstance>(CLSID_StringFieldObjectInstanceInGrid);
    const auto raw = Query<ITKVStringFieldObjectInstanceEx>(field);
    wchar_t name[] = L"Total";
    CHECK_OK(raw->setFieldName(name));
    // The plus turns the array into a pointer, so addresses are compared and not characters.
    CHECK(CALL(raw, getFieldName) == +name);
    const auto clone = CloneOf(field);
    CHECK(Equal(field, clone));

    // The field reads the caller's buffer each time and now shows total, while the clone made
    // earlier keeps Total. The buffer must therefore outlive the field's use of it.
    name[0] = L't';
    CHECK(ChildText(SaveToElement(field.Get()), L"FieldName") == L"total");
    CHECK(GET(clone, FieldName) == L"Total");
    CHECK_FALSE(Equal(field, clone));
}

}  // namespace lumora::test
