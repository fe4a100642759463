/*
 * Holds one section as it was read, together with the objects put into it later, until Build makes
 * the section object.
 */
#pragma once

#include <optional>

#include "lumora/EPFObjectModel/formats/EPFSectionOptionsInstance.h"
#include "lumora/EPFObjectModel/objects/EPFReportObjectInstance.h"

namespace lumora {

/// One band of a page.
class EPFSectionInstance {
public:
    EPFSectionInstance(RecordCursor& in, const EPFRecords& records);

    ComPtr<ITKVSectionInstance> Build(BuildContext& context) const;

    // Empty after construction. The pointers do not own the objects, which have to live until the
    // last build.
    EPFObjects objects;

private:
    Bounds bounds_;
    OLE_COLOR backgroundColor_;
    KvAreaKindEnum kind_;
    bool underlay_;
    std::optional<EPFTotallerNodeID> group_;
    const wchar_t* name_ = nullptr;
    const EPFSectionOptionsInstance* options_ = nullptr;
};

}  // namespace lumora
