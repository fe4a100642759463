#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/grids/EPFGridLine.h"

namespace lumora {

/// One drawn line of a grid.
class EPFGridLineInstance {
public:
    EPFGridLineInstance(RecordCursor& in, const EPFRecords& records);

    /// `origin` is the top left corner of the cross-tab.
    ComPtr<ITKVGridLineInstance> Build(BuildContext& context, Point origin) const;

private:
    Point start_;
    Point end_;
    const EPFGridLine* pen_;
};

}  // namespace lumora
