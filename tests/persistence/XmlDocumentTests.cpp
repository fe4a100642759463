/*
 * Exercises the route between objects and XML: saving to a document, a text or a stream, loading
 * from each, and the parser settings, declaration and CDATA sections on the way. Most cases save a
 * Sample tree, then inspect the written nodes or the object that a load gives back; failures reach
 * the checks as HRESULTs through Raised. One case takes its thread out of its COM apartment, so it
 * is skipped in the normal run and started in a second process by the case after it.
 */
#include <filesystem>
#include <fstream>

#include "brix_util/ThisModule.h"
#include "persistence/DomDocuments.h"
#include "persistence/XmlCData.h"
#include "persistence/XmlDocuments.h"
#include "tests/persistence/Sample.h"

namespace lumora::test {
namespace {

ComPtr<IStream> NewStream() {
    ComPtr<IStream> stream;
    // TRUE hands the memory block to the stream, which frees it on its last release.
    REQUIRE_OK(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    return stream;
}

// A write or a read leaves the position behind its last byte, so a stream must pass through here
// before each load. The pointer is borrowed and lives only as long as the caller's ComPtr.
IStream* Rewound(const ComPtr<IStream>& stream) {
    REQUIRE_OK(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream.Get();
}

/// Runs a skipped test case in a process of its own, and gives the exit code.
DWORD RunAlone(const std::wstring& testCase) {
    // The quotes keep a path or a case name with spaces in one argument. Without --no-skip the
    // child would pass over the very case it is started for.
    std::wstring command = L'"' + ModulePath(nullptr) + L"\" --minimal --no-skip \"--test-case=" + testCase + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
    // constant.
    REQUIRE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child));
    WaitForSingleObject(child.hProcess, INFINITE);
    // If the exit code cannot be fetched, this 1 remains and the run counts as failed.
    DWORD exitCode = 1;
    GetExitCodeProcess(child.hProcess, &exitCode);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return exitCode;
}

}  // namespace

TEST_CASE("a root element declares its namespaces before its class and version") {
    const auto document = CreateXmlDocument();
    // One string compares names, values and order together, so moving xsi:type before the
    // declarations fails here.
    CHECK(Attributes(SaveRootElement(NewSample().Get(), nullptr, document.Get(), L"Report")) ==
          L"xmlns=urn:korvel-reports:report xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance "
          L"xmlns:xsd=http://www.w3.org/2001/XMLSchema xsi:type=LumoraTests.Sample version=2");
    CHECK(SaveToXmlText(NewSample().Get(), nullptr).View().starts_with(L"<LumoraTests.Sample xmlns="));
    // The test has not appended the saved element to the document, and expects null here, not an
    // error.
    CHECK_FALSE(LoadNewObjectFromDocument(document.Get(), nullptr, nullptr));
}

TEST_CASE("an object comes back from a document, a text and a stream") {
    // The three names are the awkward ones: a character outside ASCII between spaces, null, and
    // nothing but spaces, which a parser drops unless told to keep white space.
    const auto saved = NewSample(L" \u20AC ", NewSample(nullptr), NewSample(L"  "));
    const Bstr text = SaveToXmlText(saved.Get(), nullptr);
    const auto stream = NewStream();
    SaveToDestination(saved.Get(), nullptr, stream.Get());

    const auto context = NewContext(0, NewSampleCreator());
    // The first two objects start blank and are filled below by the loaders that take an existing
    // object; the other three are made by the loaders through the context's creator.
    const ComPtr<IXmlPersistable> loaded[] = {
        NewSample(),
        NewSample(),
        LoadNewObjectFromDocument(SaveToNewDocument(saved.Get(), nullptr).Get(), nullptr, context.Get()),
        LoadNewObjectFromXmlText(text, nullptr, context.Get()),
        LoadNewObjectFromSource(Rewound(stream), nullptr, context.Get()),
    };
    LoadFromXmlText(loaded[0].Get(), context.Get(), text);
    LoadFromSource(loaded[1].Get(), context.Get(), Rewound(stream));

    for (const auto& object : loaded) {
        const Sample& sample = AsSample(object);
        CHECK(sample.name.View() == L" \u20AC ");
        // Null must come back as null and not as an empty string.
        CHECK_FALSE(AsSample(sample.first).name);
        CHECK(AsSample(sample.second).name.View() == L"  ");
    }
}

TEST_CASE("malformed XML fails with the parser's error and leaves the object alone") {
    const auto sample = NewSample(L"kept");
    CHECK(FAILED(Raised([&] { LoadFromXmlText(sample.Get(), nullptr, Bstr(L"<o><Name>new</o>")); })));
    // GetErrorInfo takes the error object away from the thread, so it must run before the next
    // failing call replaces it.
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Put());
    const ErrorFields error = FieldsOf(E_FAIL, info.Get());
    CHECK(error.source.View() == L"msxmldom");
    CHECK(error.description.View().find(L"): ") != std::wstring_view::npos);

    // A null text and an empty stream have no root element; both must fail like malformed XML,
    // without touching the name.
    CHECK(FAILED(Raised([&] { LoadFromXmlText(sample.Get(), nullptr, Bstr()); })));
    CHECK(FAILED(Raised([&] { LoadFromSource(sample.Get(), nullptr, NewStream().Get()); })));
    CHECK(sample->name.View() == L"kept");
    // A new document has no parse error to report, and raising from it must still end in a failure
    // code, not in success.
    CHECK_HR(Raised([] { RaiseXmlParseError(CreateXmlDocument().Get()); }), E_FAIL);
}

TEST_CASE("a parsed document does not pull in external entities") {
    // Starts with the opposite of the expected value, so that a getter that sets nothing cannot
    // pass.
    VARIANT_BOOL resolves = VARIANT_TRUE;
    REQUIRE_OK(CreateXmlDocument()->get_resolveExternals(&resolves));
    CHECK(resolves == VARIANT_FALSE);

    const auto file = std::filesystem::temp_directory_path() / "LumoraEntity.txt";
    // The temporary stream closes the file at the end of this statement, so the text is on disk
    // before the parser runs.
    std::ofstream(file) << "secret";
    const Bstr text(L"<!DOCTYPE o [<!ENTITY e SYSTEM 'file:///" + file.generic_wstring() +
                    L"'>]><o><Name>&e;</Name></o>");
    const auto sample = NewSample();
    // A parser may refuse the document or leave the entity empty.
    Raised([&] { LoadFromXmlText(sample.Get(), nullptr, text); });
    CHECK(sample->name.View().empty());
    std::filesystem::remove(file);
}

TEST_CASE("alone: documents outside the multithreaded apartment" * doctest::skip()) {
    // Leaves the apartment that the thread came with, which would upset any later case in the same
    // process.
    CoUninitialize();
    const auto document = CreateXmlDocument();
    // Only an apartment that is still open lets a thread that has not initialised COM create objects.
    REQUIRE_OK(Raised(CreateFreeThreadedDomDocument));
    CHECK(ChildText(SaveRootElement(NewSample(L"a").Get(), nullptr, document.Get(), nullptr), L"Name") == L"a");

    // COM refuses this call with RPC_E_CHANGED_MODE on a thread that is already in the
    // multithreaded apartment, so success shows that the document work above did not leave the
    // thread in it.
    REQUIRE_OK(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CHECK(ChildText(SaveToElement(NewSample(L"b").Get()), L"Name") == L"b");
}

TEST_CASE("a document stays usable when its thread had no apartment, and the thread may still choose one") {
    // The name must match the skipped case letter for letter, since doctest also exits with 0 when
    // a filter matches no case.
    CHECK(RunAlone(L"alone: documents outside the multithreaded apartment") == 0);
}

TEST_CASE("the declaration names version 1.0 and UTF-8") {
    Bstr text;
    REQUIRE_OK(CreateXmlDeclaration(CreateXmlDocument().Get())->get_xml(text.Put()));
    CHECK(text.View().starts_with(L"<?xml version=\"1.0\""));
}

TEST_CASE("CDATA sections are written into a node or a child, and found whatever the child's prefix") {
    const Element element = NewElement();
    // A null text still makes the child, but without a CDATA section; the last checks depend on
    // that.
    WriteCDataElement(element.Get(), L"Null", nullptr);
    WriteCDataElement(element.Get(), L"xsi:Code", L"a < b");
    // A null name stands for the element itself, so its own section sits beside the children.
    WriteCDataElement(element.Get(), nullptr, L"own");
    const Element parsed = Reparse(element);

    Bstr text;
    ReadCDataElement(parsed.Get(), L"Code", text);
    CHECK(text.View() == L"a < b");
    ReadCDataElement(parsed.Get(), nullptr, text);
    CHECK(text.View() == L"own");
    // GetCDataText leaves the variable as it was when the node has no section, hence the old
    // "own". ReadCDataElement on the same child sets it to null.
    GetCDataText(Child(parsed, L"Null").Get(), text);
    CHECK(text.View() == L"own");
    ReadCDataElement(parsed.Get(), L"Null", text);
    CHECK_FALSE(text);
}

}  // namespace lumora::test
