#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The bytes of a picture or a movie. All objects that show it share one stream, and so one read position.
class EPFImage {
public:
    EPFImage(RecordCursor& in, KvImageFormatEnum format);

    WORD Id() const noexcept { return id_; }
    void Fill(ITKVGraphicObjectInstance& object) const;

private:
    WORD id_;
    KvImageFormatEnum format_;
    ComPtr<IStream> stream_;
};

}  // namespace lumora
