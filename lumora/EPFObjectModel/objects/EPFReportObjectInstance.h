#pragma once

#include <optional>
#include <vector>

#include "lumora/EPFObjectModel/definitions/EPFReportObject.h"
#include "lumora/EPFObjectModel/formats/EPFObjectFormat.h"
#include "lumora/EPFObjectModel/objects/EPFReportPartBookmark.h"
#include "lumora/EPFObjectModel/report/EPFTotallerNodeID.h"

namespace lumora {

/// What an object takes from the section, grid or heading that holds it.
struct Placement {
    /// The point from which its offsets are measured.
    Point origin{};
    GroupTexts group{};
};

/// One report object on the page. Its class's constructor reads the record; building it changes nothing, so it can be
/// built for each subreport that shows its page.
class EPFReportObjectInstance {
public:
    virtual ~EPFReportObjectInstance() = default;

    virtual ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const = 0;

protected:
    /// Selects a constructor that stops where the record of an object in a grid has its cell.
    struct UpToCell {};

    /// Reads what every such record begins with.
    EPFReportObjectInstance(RecordCursor& in, const EPFRecords& records);

    void ReadToolTipAndHyperLink(RecordCursor& in);
    /// Comes last in every record.
    void ReadReportPartBookmark(RecordCursor& in);

    /// Makes an object and gives it the properties that all report objects have.
    template <class T>
    Ref<T> MakeObject(BuildContext& context, const Placement& placement) const {
        Ref<T> object = context.MakeBorrower<T>();
        Fill(*object, *object, context, placement);
        return object;
    }

    RecordPlace place_;
    const EPFReportObject* definition_;
    Bounds bounds_;

private:
    void Fill(ITKVReportObjectInstance& object, ITKVReportObjectInstanceEx& raw, BuildContext& context,
              const Placement& placement) const;

    BYTE flags_;
    /// An index, because the adornment may come later in the data, or not at all.
    WORD adornment_;
    const EPFObjectFormat* format_;
    const wchar_t* toolTip_ = nullptr;
    const wchar_t* hyperLink_ = nullptr;
    std::optional<EPFReportPartBookmark> bookmark_;
};

using EPFObjects = std::vector<EPFReportObjectInstance*>;

ComPtr<ITKVReportObjectInstances> BuildObjects(const EPFObjects& objects, BuildContext& context,
                                               const Placement& placement);

}  // namespace lumora
