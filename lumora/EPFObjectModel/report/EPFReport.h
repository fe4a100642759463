#pragma once

#include <map>
#include <memory>
#include <vector>

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"
#include "lumora/EPFObjectModel/report/EPFImage.h"
#include "lumora/EPFObjectModel/report/EPFSectionObject.h"
#include "lumora/EPFObjectModel/report/EPFTotallerNodeID.h"

namespace lumora {

/// The main report or a subreport: what its design holds, which the records of a page name by index or by id.
class EPFReport {
public:
    explicit EPFReport(RecordCursor& in);

    /// Reads an image, which replaces an earlier one of its kind and id. DIB and JPEG are one kind.
    void AddImage(RecordCursor& in, KvImageFormatEnum format);

    /// A metafile goes before a bitmap of the same id. Null when there is neither.
    const EPFImage* FindPicture(WORD id) const;
    const EPFImage* FindMovie(WORD id) const { return Find(movies_, id); }

    std::vector<std::unique_ptr<EPFReportObject>> definitions;
    std::vector<EPFTotallerNodeID> groups;
    std::vector<EPFSectionObject> sectionObjects;

private:
    using Images = std::map<WORD, EPFImage>;

    static const EPFImage* Find(const Images& images, WORD id);
    Images& ImagesOf(KvImageFormatEnum format) noexcept;

    Images bitmaps_;
    Images metafiles_;
    Images movies_;
};

}  // namespace lumora
