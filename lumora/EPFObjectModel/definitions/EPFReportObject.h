#pragma once

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The definition of a report object: what all its instances on the page have in common.
struct EPFReportObject {
    enum class Kind { kField, kText, kSubreport, kGraphic, kAnalysis, kBlobField, kGrid, kOle, kLine, kBox, kFlash };

    virtual ~EPFReportObject() = default;

    /// Null when the definition is of another class.
    template <class Definition>
    const Definition* As() const noexcept {
        return kind == Definition::kKind ? static_cast<const Definition*>(this) : nullptr;
    }

    const Kind kind;
    /// For the instances that bring none of their own.
    Bounds bounds;
    /// The tool tip of the instances that bring none of their own.
    const wchar_t* displayName = nullptr;
    const wchar_t* objectName = nullptr;

protected:
    /// Reads what every definition begins with.
    EPFReportObject(RecordCursor& in, Kind kind) : kind(kind) {
        bounds = in.PointAndSize();
        in.Rect();
    }

    void ReadNames(RecordCursor& in) {
        displayName = in.OptionalString();
        objectName = in.OptionalString();
    }
};

}  // namespace lumora
