/*
 * Checks the readers and writers of single values, and the version attribute that goes with an
 * object. Values are written as child elements and read back twice, from the live element and from
 * its reparsed text, because the second route also tests escaping and white space. The rest pins
 * down the edges: which child a reader picks, how missing, empty and null differ, and which errors
 * leave a variable unchanged. Versions depend on the context's flags and current version, which
 * reading and writing may themselves set.
 */
#include "persistence/XmlValues.h"
#include "tests/support/PersistContext.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

template <class Value>
Value Read(void (*reader)(const ChildElements&, const wchar_t*, Value&), const Element& parent, const wchar_t* name) {
    // A reader that sets nothing would look here like one that reads zero or null. Cases that must
    // tell these apart call the reader on a variable with another value.
    Value value{};
    reader(parent.Get(), name, value);
    return value;
}

// Only the flags fail, so an error in a case that uses it comes from asking for them.
class BrokenContext : public PersistContext {
    STDMETHODIMP GetFlags(LONG*) override { return E_ACCESSDENIED; }
};

}  // namespace

TEST_CASE("plain values come back from the saved element and from its parsed text") {
    const Element saved = NewElement();
    // The digits 2147483648 do not fit a LONG, so the smallest value is spelled as a difference.
    WriteLong(saved.Get(), L"Long", -2147483647 - 1);
    WriteShort(saved.Get(), L"Short", 32767);
    WriteChar(saved.Get(), L"Char", -5);
    WriteDouble(saved.Get(), L"Double", 1234.5);
    WriteBool(saved.Get(), L"Bool", true);
    // Holds what a careless writer would damage: markup, text that looks like an entity, the end
    // mark of a CDATA section, a tab, and spaces at both ends.
    WriteString(saved.Get(), L"Text", L" <a> & &lt; &#65; ]]>\t\"\u20AC\" ", nullptr);
    WriteString(saved.Get(), L"Narrow", "plain", nullptr);
    // An empty string and a null one must stay distinct: both get an element, but only the null
    // one is marked with xsi:nil.
    WriteBstr(saved.Get(), L"Empty", Bstr(L""), nullptr);
    WriteBstr(saved.Get(), L"Null", Bstr(), nullptr);

    CHECK(ChildNames(saved) == L"Long Short Char Double Bool Text Narrow Empty Null");
    // The char is stored as a number, not as a character.
    CHECK(ChildText(saved, L"Char") == L"-5");
    CHECK(ChildText(saved, L"Double") == L"1234.5");
    CHECK(ChildText(saved, L"Bool") == L"true");
    CHECK(Attributes(Child(saved, L"Null")) == L"xsi:nil=true");

    for (const Element& element : {saved, Reparse(saved)}) {
        CHECK(Read(ReadLong, element, L"Long") == -2147483647 - 1);
        CHECK(Read(ReadShort, element, L"Short") == 32767);
        CHECK(Read(ReadChar, element, L"Char") == -5);
        CHECK(Read(ReadDouble, element, L"Double") == 1234.5);
        CHECK(Read(ReadBool, element, L"Bool"));
        CHECK(Read(ReadString, element, L"Text").View() == L" <a> & &lt; &#65; ]]>\t\"\u20AC\" ");
        CHECK(Read(ReadBstr, element, L"Narrow").View() == L"plain");
        CHECK(Read(ReadBstr, element, L"Empty"));
        CHECK_FALSE(Read(ReadBstr, element, L"Null"));
    }
}

TEST_CASE("a reader takes the leading text of the first direct child of exactly its name") {
    // The answer 3 is surrounded by decoys: a comment, a lower-case n, an N one level deeper, and
    // a second N after it.
    const Element element = ParseElement(
        L"<o>text<!--N--><n>1</n><Inner><N>2</N></Inner><N>3</N><N>4</N><Late><!---->5</Late>"
        L"<Upper>TRUE</Upper><One>1</One><Nil xsi:nil='True'><!---->x</Nil><Both xsi:nil='true'>x</Both></o>");
    CHECK(Read(ReadLong, element, L"N") == 3);
    // A comment comes before the 5, so there is no leading text, and that reads as 0.
    CHECK(Read(ReadLong, element, L"Late") == 0);
    // "true" is accepted in any case, while "1" does not count as true.
    CHECK(Read(ReadBool, element, L"Upper"));
    CHECK_FALSE(Read(ReadBool, element, L"One"));
    // The nil mark, in any case, decides only when there is no leading text. Nil starts with a
    // comment and becomes null; Both starts with x and keeps it despite its mark.
    CHECK_FALSE(Read(ReadBstr, element, L"Nil"));
    CHECK(Read(ReadBstr, element, L"Both").View() == L"x");
    CHECK(HasChildElement(element.Get(), L"Inner"));
    CHECK_FALSE(HasChildElement(element.Get(), L"inner"));
}

TEST_CASE("a missing element reads as zero, false or an empty string") {
    const Element element = NewElement();
    WriteBstr(element.Get(), L"Omitted", Bstr(), NewContext(kvXmlOmitNullValues).Get());
    REQUIRE(ChildNames(element).empty());

    const ChildElements children(element.Get());
    // The start values differ from the expected ones, so the readers must really reset them.
    LONG number = 7;
    bool flag = true;
    Bstr text(L"old");
    ReadLong(children, L"Omitted", number);
    ReadBool(children, L"Omitted", flag);
    ReadBstr(children, L"Omitted", text);
    CHECK(number == 0);
    CHECK_FALSE(flag);
    // An omitted null therefore comes back as an empty string, not as null, unlike an element
    // marked with xsi:nil.
    CHECK(text);
    CHECK(text.View().empty());
}

TEST_CASE("a text that is no fitting number fails and leaves the variable alone") {
    // Big is one above the largest signed char, 127, and Huge one above the largest LONG,
    // 2147483647.
    const Element element = ParseElement(L"<o><Word>ten</Word><Big>128</Big><Huge>2147483648</Huge></o>");
    LONG number = 7;
    CHECK_HR(Raised([&] { ReadLong(element.Get(), L"Word", number); }), DISP_E_TYPEMISMATCH);
    CHECK_HR(Raised([&] { ReadLong(element.Get(), L"Huge", number); }), DISP_E_OVERFLOW);
    CHECK(number == 7);
    CHECK_HR(Raised([&] { Read(ReadChar, element, L"Big"); }), DISP_E_OVERFLOW);
}

TEST_CASE("an element's own value is set and got in each form") {
    const Element number = NewElement();
    SetElementValue(number.Get(), LONG(-12));
    LONG value = 0;
    GetElementValue(number.Get(), value);
    CHECK(value == -12);

    const Element null = NewElement();
    // A null string inside a VARIANT marks the element as null, so the read replaces "old" with
    // null.
    SetElementValue(null.Get(), Variant(Bstr()));
    Bstr text(L"old");
    GetElementValue(null.Get(), text);
    CHECK_FALSE(text);

    Variant nothing(LONG(1));
    GetElementValue(NewElement().Get(), nothing);
    CHECK(nothing.vt == VT_EMPTY);
}

TEST_CASE("a null node and a context that fails are errors") {
    const auto omitting = NewContext(kvXmlOmitNullValues);
    CHECK_HR(Raised([] { WriteLong(nullptr, L"N", 1); }), E_INVALIDARG);
    // With this context a null value would be left out, yet the missing node is still reported.
    CHECK_HR(Raised([&] { WriteBstr(nullptr, L"N", Bstr(), omitting.Get()); }), E_INVALIDARG);
    // The text holds a character that XML does not allow, but the null node is what gets reported.
    CHECK_HR(Raised([] { SetElementValue(nullptr, L"\x01"); }), E_INVALIDARG);
    CHECK_HR(Raised([] { Read(ReadLong, nullptr, L"N"); }), E_INVALIDARG);
    CHECK_HR(Raised([] { WriteVersionAttribute(nullptr, nullptr, L"2"); }), E_INVALIDARG);
    CHECK_HR(Raised([] { ReadVersionAttribute(nullptr, nullptr); }), E_INVALIDARG);

    const auto broken = MakeTestObject<BrokenContext>();
    CHECK_HR(Raised([&] { OmitsNullValues(broken.Get()); }), E_ACCESSDENIED);
    CHECK_HR(Raised([&] { WriteVersionAttribute(NewElement().Get(), broken.Get(), L"2"); }), E_ACCESSDENIED);
    // An object that is no context at all counts as one without flags; only a context that fails
    // is an error.
    CHECK_FALSE(OmitsNullValues(NewCreator().Get()));
}

TEST_CASE("a version is written unless the current one stands for it") {
    // A version that is written becomes the current one, unless the flag is set and a current one
    // exists: then 3 is written and 2 stays. With the flag, "2A" counts as equal to "2a" and is
    // left out. An empty version writes nothing and changes nothing.
    const struct {
        LONG flags;
        const wchar_t *current, *version, *attributes, *currentAfter;
    } cases[] = {
        {0, L"2", L"2", L"version=2", L"2"},
        {0, L"2", L"3", L"version=3", L"3"},
        {0, L"2", L"", L"", L"2"},
        {kvXmlOmitCurrentVersion, nullptr, L"2", L"version=2", L"2"},
        {kvXmlOmitCurrentVersion, L"2a", L"2A", L"", L"2a"},
        {kvXmlOmitCurrentVersion, L"2", L"3", L"version=3", L"2"},
    };
    for (const auto& [flags, current, version, attributes, currentAfter] : cases) {
        const auto context = NewContext(flags);
        context->currentVersion = Bstr(current);
        const Element element = NewElement();
        WriteVersionAttribute(element.Get(), context.Get(), version);
        CHECK(Attributes(element) == attributes);
        CHECK(context->currentVersion.View() == currentAfter);
    }
}

TEST_CASE("a version is read from the element, else from the context") {
    // The element's version wins, but reaches the context only if that has none: 3 leaves a
    // current 2 alone and fills a null. An empty attribute falls back to the context, and if that
    // is empty too, the version is "1" and is stored there.
    const struct {
        const wchar_t *element, *current, *version, *currentAfter;
    } cases[] = {
        {L"<o version='3'/>", L"2", L"3", L"2"},
        {L"<o version='3'/>", nullptr, L"3", L"3"},
        {L"<o version=''/>", L"2", L"2", L"2"},
        {L"<o/>", L"", L"1", L"1"},
    };
    for (const auto& [element, current, version, currentAfter] : cases) {
        const auto context = NewContext();
        context->currentVersion = Bstr(current);
        CHECK(ReadVersionAttribute(ParseElement(element).Get(), context.Get()).View() == version);
        CHECK(context->currentVersion.View() == currentAfter);
    }
    // With neither an attribute nor a context the result is null, not the default "1".
    CHECK_FALSE(ReadVersionAttribute(NewElement().Get(), nullptr));
}

}  // namespace lumora::test
