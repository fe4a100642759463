#include "tests/support/Bytes.h"
#include "tests/support/ClassOverride.h"
#include "tests/support/StringNodes.h"
#include "tests/support/Xml.h"

namespace lumora::test {
namespace {

using Graphic = ComPtr<ITKVGraphicObjectInstance>;
using Flash = ComPtr<ITKVFlashObjectInstance>;

Graphic NewGraphic(const ComPtr<IStream>& stream = nullptr) {
    const auto graphic = Create<ITKVGraphicObjectInstance>(CLSID_OleObjectInstance);
    CheckHResult(graphic->put_ImageData(stream.Get()));
    return graphic;
}

std::string PictureOf(const Graphic& graphic) {
    return ContentsOf(GET(graphic, ImageByteArray));
}

/// A movie as the reader fills it.
Flash NewFlash(const wchar_t* location, StringNodes& names, StringNodes& values) {
    const auto raw = Create<ITKVFlashObjectInstanceEx>(CLSID_FlashObjectInstance);
    CheckHResult(raw->setSWFLocation(location));
    CheckHResult(raw->setParamNames(names.First()));
    CheckHResult(raw->setParamValues(values.First()));
    return Query<ITKVFlashObjectInstance>(raw);
}

}  // namespace

TEST_CASE("a picture's array holds the whole stream, is built by any get, and stays until it is dropped") {
    const auto stream = NewMemoryStream("0123456789 and what was cut off");
    CHECK_OK(stream->SetSize({.QuadPart = 10}));
    const Graphic graphic = NewGraphic(stream);
    CHECK_HR(graphic->get_ImageByteArray(nullptr), E_POINTER);

    CHECK_OK(graphic->put_ImageData(NewMemoryStream("new").Get()));
    CHECK(PictureOf(graphic) == "0123456789");
    CHECK_OK(graphic->put_ImageByteArray(nullptr));
    CHECK(PictureOf(graphic) == "new");
}

TEST_CASE("a picture's array is no longer than the memory behind the stream") {
    const auto stream = NewMemoryStream(std::string(100'000, 'x'));
    HGLOBAL memory = nullptr;
    REQUIRE_OK(GetHGlobalFromStream(stream.Get(), &memory));
    REQUIRE(GlobalReAlloc(memory, 16, GMEM_MOVEABLE) == memory);
    CHECK(PictureOf(NewGraphic(stream)) == std::string(GlobalSize(memory), 'x'));
}

TEST_CASE("copies and XML carry a picture that nobody has asked for") {
    const auto stream = NewMemoryStream("picture");
    for (const bool deep : {true, false}) {
        const Graphic source = NewGraphic(stream);
        const Graphic clone = CloneOf(source, deep);
        CHECK(PictureOf(clone) == "picture");
        CHECK_FALSE(GET(clone, ImageData));
        CHECK(IsSameObject(GET(clone, ImageByteArray).Get(), GET(source, ImageByteArray).Get()) == !deep);
    }
    const Graphic loaded = NewGraphic();
    CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(NewGraphic(stream).Get()))));
    CHECK(PictureOf(loaded) == "picture");
    CHECK(Equal(loaded, NewGraphic(stream)));
    CHECK(Equal(NewGraphic(stream), loaded));
    CHECK_FALSE(Equal(loaded, NewGraphic(NewMemoryStream("Picture"))));
}

TEST_CASE("an array that cannot be built is not kept, and fails again") {
    const struct {
        ComPtr<IStream> stream;
        HRESULT failure;
    } cases[] = {
        {nullptr, E_NOTIMPL}, {Query<IStream>(NewByteArray("x")), E_NOTIMPL}, {NewMemoryStream(), E_UNEXPECTED}};
    ComPtr<ITKVByteArray> array;
    for (const auto& [stream, failure] : cases) {
        const Graphic graphic = NewGraphic(stream);
        CHECK_HR(graphic->get_ImageByteArray(array.Put()), failure);
        CHECK_HR(graphic->get_ImageByteArray(array.Put()), failure);
    }

    const Graphic graphic = NewGraphic(NewMemoryStream("picture"));
    {
        const ClassOverride missing(CLSID_ByteArray, []() -> ComPtr<IUnknown> { RaiseError(E_ACCESSDENIED); });
        VARIANT_BOOL equal;
        CHECK_HR(NewGraphic()->Equals(graphic.Get(), &equal), E_ACCESSDENIED);
        CHECK_HR(graphic->CopyTo(NewGraphic().Get(), VARIANT_TRUE), E_ACCESSDENIED);
        CHECK(TakeErrorDescription().ends_with(L" - ByteArray"));
    }
    CHECK(PictureOf(graphic) == "picture");
}

TEST_CASE("an object without a picture copies, saves, and equals only those that have none") {
    const Graphic pictured = NewGraphic(NewMemoryStream("picture"));
    for (const Graphic& blank : {NewGraphic(), NewGraphic(NewMemoryStream())}) {
        const Graphic loaded = NewGraphic();
        CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(blank.Get())));
        CHECK(Equal(loaded, blank));
        CHECK(TakeErrorDescription().empty());
        CHECK(Equal(blank, CloneOf(blank)));
        CHECK_FALSE(Equal(blank, pictured));
        CHECK_FALSE(Equal(pictured, blank));

        // The target drops the array it was given, and builds anew from its own stream.
        const Graphic target = NewGraphic(NewMemoryStream("own"));
        CHECK_OK(target->put_ImageByteArray(NewByteArray("given").Get()));
        CHECK_OK(blank->CopyTo(target.Get(), VARIANT_TRUE));
        CHECK(PictureOf(target) == "own");
    }
}

TEST_CASE("a copy and both sides of a compare agree on an empty stream whose memory can be locked") {
    const auto stream = NewMemoryStream();
    HGLOBAL memory = nullptr;
    REQUIRE_OK(GetHGlobalFromStream(stream.Get(), &memory));
    REQUIRE(GlobalReAlloc(memory, 16, GMEM_MOVEABLE) == memory);
    CHECK(Equal(NewGraphic(stream), NewGraphic(stream)));
    const Graphic source = NewGraphic(stream);
    CHECK(Equal(CloneOf(source), source));

    const ClassOverride missing(CLSID_ByteArray, []() -> ComPtr<IUnknown> { RaiseError(E_ACCESSDENIED); });
    VARIANT_BOOL equal;
    CHECK_HR(NewGraphic()->Equals(NewGraphic(stream).Get(), &equal), E_ACCESSDENIED);
}

TEST_CASE("a blob field saves its current name") {
    const auto blob = Create<ITKVBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
    CHECK_OK(blob->put_FieldName(Bstr(L"old").Get()));
    CHECK_OK(Query<ITKVFieldObjectInstanceEx>(blob)->setFieldName(L"current"));
    CHECK(ChildText(SaveToElement(blob.Get()), L"FieldName") == L"current");
}

TEST_CASE("a chart or a map offers drill-down only when it is drawn from groups") {
    for (const CLSID& clsid : {CLSID_ChartObjectInstance, CLSID_MapObjectInstance}) {
        const auto object = Create<ITKVAnalysisObjectInstance>(clsid);
        CHECK(CALL(object, CanBeDrillDown) == VARIANT_TRUE);
        CHECK_OK(object->put_AnalysisGridType(kvAnalysisGridCrossTab));
        CHECK(CALL(object, CanBeDrillDown) == VARIANT_FALSE);
    }
}

TEST_CASE("copies and XML of a Flash object carry its borrowed location and parameters") {
    StringNodes names({L"loop", L"quality"}), values({L"true", L"high"}), otherValues({L"true", L"low"});
    const auto movie = [&] { return NewFlash(L"intro.swf", names, values); };
    const Flash loaded = NewFlash(L"old.swf", values, otherValues);
    CHECK_OK(LoadFromElement(loaded.Get(), SaveToElement(movie().Get())));

    for (const Flash& copy : {CloneOf(movie()), CloneOf(movie(), false), loaded}) {
        CHECK(GET(copy, SWFLocation) == L"intro.swf");
        CHECK(StringsOf(GET(copy, ParamNames)) == Strings{L"loop", L"quality"});
        CHECK(StringsOf(GET(copy, ParamValues)) == Strings{L"true", L"high"});
        CHECK(Equal(movie(), copy));
        CHECK_FALSE(Equal(NewFlash(L"other.swf", names, values), copy));
        CHECK_FALSE(Equal(NewFlash(L"intro.swf", values, values), copy));
        CHECK_FALSE(Equal(NewFlash(L"intro.swf", names, otherValues), copy));
    }
}

}  // namespace lumora::test
