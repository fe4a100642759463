#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/objects/Placing.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// A row, a column or a label of a grid.
class EPFGridArea {
public:
    virtual ~EPFGridArea() = default;

    /// `origin` is the top left corner of the cross-tab.
    virtual ComPtr<ITKVGridAreaInstance> Create(BuildContext& context, Point origin) const = 0;

    /// Where the cross-tab inside an OLAP grid begins, given where the earlier areas have it begin.
    virtual Point InnerGridOrigin(Point soFar) const noexcept { return soFar; }

protected:
    explicit EPFGridArea(RecordCursor& in) {
        bounds_ = in.PointAndSize();
        backgroundColor_ = in.UInt32();
    }

    template <class T>
    Ref<T> MakeArea(BuildContext& context, Point origin) const {
        Ref<T> area = context.Make<T>();
        PutBounds(*area, bounds_.RelativeTo(origin));
        area->put_BackgroundColor(backgroundColor_);
        return area;
    }

    Bounds bounds_;

private:
    OLE_COLOR backgroundColor_;
};

}  // namespace lumora
