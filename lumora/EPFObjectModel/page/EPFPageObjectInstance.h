#pragma once

#include <vector>

#include "lumora/EPFObjectModel/page/EPFBoxObjectInstance.h"
#include "lumora/EPFObjectModel/page/EPFPlaceHolderObjectInstance.h"
#include "lumora/EPFObjectModel/page/EPFSectionInstance.h"

namespace lumora {

class PageObjectInstance;

/// A page of the report or of a subreport.
class EPFPageObjectInstance {
public:
    /// A page without a size or a number.
    EPFPageObjectInstance() = default;
    explicit EPFPageObjectInstance(RecordCursor& in);

    Ref<PageObjectInstance> Build(BuildContext& context) const;

    std::vector<EPFSectionInstance> sections;
    std::vector<EPFLineObjectInstance> lines;
    std::vector<EPFBoxObjectInstance> boxes;
    std::vector<EPFPlaceHolderObjectInstance> placeHolders;

private:
    Size size_;
    Edges margins_;
    LONG number_ = 0;
    LONG lastNumber_ = 0;
    BYTE flags_ = 0;
};

}  // namespace lumora
