#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"
#include "lumora/core/Instance.h"

namespace lumora {

/// A row and a column of a grid.
struct GridCell {
    explicit GridCell(RecordCursor& in) {
        row = in.Word();
        column = in.Word();
    }

    /// Puts an object into this cell.
    template <class T>
    Ref<T> Holding(Ref<T> object) const noexcept {
        object->put_RowNumber(row);
        object->put_ColumnNumber(column);
        return object;
    }

    WORD row;
    WORD column;
};

}  // namespace lumora
