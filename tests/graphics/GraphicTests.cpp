#include <shlwapi.h>

#include "tests/page/Samples.h"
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

/// The shell's stream over a copy of some bytes, which lies over no global memory.
ComPtr<IStream> NewShellStream(std::string_view bytes) {
    auto stream = ComPtr<IStream>::Adopt(SHCreateMemStream(AsBytes(bytes).data(), UINT(bytes.size())));
    if (!stream) RaiseError(E_OUTOFMEMORY);
    return stream;
}

ULONGLONG PositionOf(IStream& stream) {
    ULARGE_INTEGER position;
    CheckHResult(stream.Seek({}, STREAM_SEEK_CUR, &position));
    return position.QuadPart;
}

constexpr LONGLONG kMiddle = 3;

struct HostStream {
    const wchar_t* kind;
    ComPtr<IStream> stream;
};

/// Streams of some bytes as hosts give them, each standing in the middle of its bytes.
std::vector<HostStream> HostStreamsOf(std::string_view bytes) {
    std::vector<HostStream> streams{{L"global memory", NewMemoryStream(bytes)},
                                    {L"the shell's", NewShellStream(bytes)},
                                    {L"a byte array's", Query<IStream>(NewByteArray(bytes))}};
    for (const auto& [kind, stream] : streams)
        CheckHResult(stream->Seek({.QuadPart = kMiddle}, STREAM_SEEK_SET, nullptr));
    return streams;
}

/// A shell stream of "picture", standing in its middle, that misbehaves as it is told. A failure comes with the
/// error information "The medium is gone".
class WaywardStream : public TestObject<IStream> {
public:
    static constexpr HRESULT kFailure = STG_E_MEDIUMFULL;
    enum class SeekFault { none, always, afterRead };
    struct Faults {
        ULONG mostRead = ULONG_MAX;  // bytes that one Read gives at most
        ULONG claimedBeyond = 0;     // bytes that a Read says it gave beyond those it did
        bool readFails = false;
        SeekFault seekFails = SeekFault::none;
        ULONGLONG statedSize = 0;  // the size that Stat gives, unless 0
    };

    explicit WaywardStream(const Faults& faults) : faults_(faults) {
        CheckHResult(inner_->Seek({.QuadPart = kMiddle}, STREAM_SEEK_SET, nullptr));
    }

    ULONGLONG Position() const { return PositionOf(*inner_); }

    STDMETHODIMP Read(void* buffer, ULONG wanted, ULONG* read) final {
        hasRead_ = true;
        if (faults_.readFails) return Fail();
        const HRESULT result = inner_->Read(buffer, std::min(wanted, faults_.mostRead), read);
        *read += faults_.claimedBeyond;
        return result;
    }
    STDMETHODIMP Seek(LARGE_INTEGER distance, DWORD origin, ULARGE_INTEGER* position) final {
        if (faults_.seekFails == SeekFault::always || (faults_.seekFails == SeekFault::afterRead && hasRead_)) {
            return Fail();
        }
        return inner_->Seek(distance, origin, position);
    }
    STDMETHODIMP Stat(STATSTG* status, DWORD flags) final {
        const HRESULT result = inner_->Stat(status, flags);
        if (faults_.statedSize) status->cbSize.QuadPart = faults_.statedSize;
        return result;
    }

    STDMETHODIMP Write(const void*, ULONG, ULONG*) final { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) final { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) final { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) final { return E_NOTIMPL; }
    STDMETHODIMP Revert() final { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) final { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) final { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) final { return E_NOTIMPL; }

private:
    static HRESULT Fail() { return CreateAndSetErrorInfo(kFailure, L"The medium is gone"); }

    const ComPtr<IStream> inner_ = NewShellStream("picture");
    const Faults faults_;
    bool hasRead_ = false;
};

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

TEST_CASE("copies and XML carry a picture that nobody has asked for, from any stream, which stays where it stood") {
    for (const auto& [kind, stream] : HostStreamsOf("picture")) {
        CAPTURE(kind);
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
        CHECK(Equal(NewGraphic(stream), NewGraphic(NewMemoryStream("picture"))));
        CHECK(Equal(NewGraphic(NewMemoryStream("picture")), NewGraphic(stream)));
        CHECK_FALSE(Equal(NewGraphic(stream), NewGraphic(NewMemoryStream("Picture"))));
        CHECK(PositionOf(*stream) == kMiddle);
    }
}

TEST_CASE("a page and a section clone and save a picture from any stream") {
    for (const auto& [kind, stream] : HostStreamsOf("picture")) {
        CAPTURE(kind);
        const Page page = PageWith({Query<ITKVReportObjectInstance>(NewGraphic(stream))});
        const auto copiesAndLoads = [](const auto& holder, const CLSID& clsid) {
            for (const bool deep : {true, false}) CHECK(Equal(CloneOf(holder, deep), holder));
            const auto loaded = Create<std::remove_reference_t<decltype(*holder)>>(clsid);
            CHECK_OK(LoadFromElement(loaded.Get(), Reparse(SaveToElement(holder.Get()))));
            CHECK(Equal(loaded, holder));
            return loaded;
        };
        CHECK(PictureOf(ObjectAt<ITKVGraphicObjectInstance>(copiesAndLoads(page, CLSID_PageObjectInstance), 0)) ==
              "picture");
        copiesAndLoads(ItemAt(GET(page, SectionInstances), 0), CLSID_SectionInstance);
        CHECK(PositionOf(*stream) == kMiddle);
    }
}

TEST_CASE("a stream that fails or misleads fails the picture with its error, and is put back where it stood") {
    using Fault = WaywardStream::SeekFault;
    const struct {
        const wchar_t* fault;
        WaywardStream::Faults faults;
        HRESULT result;
        bool putBack = true;
    } cases[] = {
        {L"reads of three bytes at most", {.mostRead = 3}, S_OK},
        {L"a read that fails", {.readFails = true}, WaywardStream::kFailure},
        {L"a seek that fails", {.seekFails = Fault::always}, WaywardStream::kFailure},
        {L"a seek back that fails", {.seekFails = Fault::afterRead}, WaywardStream::kFailure, false},
        {L"an end before the size", {.statedSize = 100}, STG_E_READFAULT},
        {L"a read that claims more than it was asked for", {.claimedBeyond = 1}, STG_E_READFAULT},
        {L"a size that no byte array holds", {.statedSize = ULONGLONG(MAXLONG) + 1}, E_OUTOFMEMORY},
        {L"a size beyond 32 bits", {.statedSize = (1ULL << 32) + 7}, E_OUTOFMEMORY},
    };
    for (const auto& sample : cases) {
        CAPTURE(sample.fault);
        const auto stream = MakeTestObject<WaywardStream>(sample.faults);
        const Graphic graphic = NewGraphic(stream);
        ComPtr<ITKVByteArray> array;
        CHECK_HR(graphic->get_ImageByteArray(array.Put()), sample.result);
        if (sample.result == WaywardStream::kFailure) CHECK(TakeErrorDescription() == L"The medium is gone");
        if (array) CHECK(ContentsOf(array) == "picture");
        CHECK_HR(graphic->CopyTo(NewGraphic().Get(), VARIANT_TRUE), sample.result);
        if (sample.putBack) CHECK(stream->Position() == kMiddle);
    }
}

TEST_CASE("an array that cannot be built is not kept, and fails again") {
    const struct {
        ComPtr<IStream> stream;
        HRESULT failure;
    } cases[] = {
        {nullptr, E_NOTIMPL}, {Query<IStream>(NewByteArray("")), E_NOTIMPL}, {NewMemoryStream(), E_UNEXPECTED}};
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
