/*
 * Copies the image bytes of a record into a memory stream and gives that stream, with its format,
 * to the objects that show it.
 */
#include "lumora/EPFObjectModel/report/EPFImage.h"

#include "brix_util/LockedMemory.h"

namespace lumora {
namespace {

ComPtr<IStream> ReadIntoStream(RecordCursor& in, ULONG size) {
    ComPtr<IStream> stream;
    // TRUE makes the stream free its memory when it is released.
    CheckHResult(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    if (size == 0) return stream;  // an empty block cannot be locked
    CheckHResult(stream->SetSize({.QuadPart = size}));
    HGLOBAL memory = nullptr;
    // Fetched after SetSize, which may move the block. Writing straight to the memory leaves the
    // stream's position at the start.
    CheckHResult(GetHGlobalFromStream(stream.Get(), &memory));
    in.Bytes(LockedMemory(memory).First(size));
    return stream;
}

}  // namespace

EPFImage::EPFImage(RecordCursor& in, KvImageFormatEnum format) : format_(format) {
    id_ = in.Word();
    // Taken after the id, so it counts the image bytes alone.
    const ULONG size = in.Remaining();
    stream_ = in.RefuseOnFailure(L"has an image that cannot be read", [&] { return ReadIntoStream(in, size); });
}

void EPFImage::Fill(ITKVGraphicObjectInstance& object) const {
    object.put_ImageFormat(format_);
    object.put_ImageData(stream_.Get());
}

}  // namespace lumora
