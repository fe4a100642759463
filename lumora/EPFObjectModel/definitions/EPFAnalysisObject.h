/*
 * Reads the definition of a chart or map: after the common beginning come one byte that gives the
 * grid type, then the names.
 */
#pragma once

#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"

namespace lumora {

/// The definition of a chart or a map.
struct EPFAnalysisObject : EPFReportObject {
    static constexpr Kind kKind = Kind::kAnalysis;

    explicit EPFAnalysisObject(RecordCursor& in) : EPFReportObject(in, kKind) {
        gridType = GridTypeOf(in.Byte());
        ReadNames(in);
    }

    KvAnalysisGridEnum gridType;

private:
    static KvAnalysisGridEnum GridTypeOf(BYTE flags) noexcept {
        // Only the low four bits count: 0x14 gives 4, a cross-tab, while 0, 1 or a mixture such as
        // 6 falls to the group grid.
        switch (flags & 0x0F) {
            case 2: return kvAnalysisGridDetail;
            case 4: return kvAnalysisGridCrossTab;
            case 8: return kvAnalysisGridOlap;
            default: return kvAnalysisGridGroup;
        }
    }
};

}  // namespace lumora
