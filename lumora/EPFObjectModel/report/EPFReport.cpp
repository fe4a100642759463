/*
 * Keeps the images of a report by format and id, and looks up pictures among them.
 */
#include "lumora/EPFObjectModel/report/EPFReport.h"

namespace lumora {

EPFReport::EPFReport(RecordCursor& in) {
    // Both words are read past without being kept.
    in.Word();
    in.Word();
}

void EPFReport::AddImage(RecordCursor& in, KvImageFormatEnum format) {
    const EPFImage image(in, format);
    // A later image with the same id replaces the earlier one in its map.
    ImagesOf(format).insert_or_assign(image.Id(), image);
}

const EPFImage* EPFReport::FindPicture(WORD id) const {
    // A metafile wins over a bitmap with the same id. Movies are not searched.
    const EPFImage* metafile = Find(metafiles_, id);
    return metafile ? metafile : Find(bitmaps_, id);
}

const EPFImage* EPFReport::Find(const Images& images, WORD id) {
    const auto found = images.find(id);
    return found == images.end() ? nullptr : &found->second;
}

EPFReport::Images& EPFReport::ImagesOf(KvImageFormatEnum format) noexcept {
    switch (format) {
        case kvImageFormatEnhancedMetafile: return metafiles_;
        case kvImageFormatSWF: return movies_;
        // Every other format shares one map, so equal ids replace each other there even across
        // formats.
        default: return bitmaps_;
    }
}

}  // namespace lumora
