#include "lumora/EPFObjectModel/report/EPFImage.h"

#include "brix_util/LockedMemory.h"

namespace lumora {

EPFImage::EPFImage(RecordCursor& in, KvImageFormatEnum format) : format_(format) {
    id_ = in.Word();
    const ULONG size = in.Remaining();

    CheckHResult(CreateStreamOnHGlobal(nullptr, TRUE, stream_.Put()));
    if (size == 0) return;  // an empty block cannot be locked
    CheckHResult(stream_->SetSize({.QuadPart = size}));
    HGLOBAL memory = nullptr;
    CheckHResult(GetHGlobalFromStream(stream_.Get(), &memory));
    in.Bytes(LockedMemory(memory).First(size));
}

void EPFImage::Fill(ITKVGraphicObjectInstance& object) const {
    object.put_ImageFormat(format_);
    object.put_ImageData(stream_.Get());
}

}  // namespace lumora
