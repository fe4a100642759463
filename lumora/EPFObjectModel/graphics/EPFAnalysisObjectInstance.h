#pragma once

#include "lumora/EPFObjectModel/definitions/EPFAnalysisObject.h"
#include "lumora/EPFObjectModel/graphics/EPFImageObjectInstance.h"

namespace lumora {

/// A picture drawn from a grid of report data, which becomes an object of the class `T`.
template <class T>
class EPFAnalysisObjectInstance : public EPFImageObjectInstance {
public:
    EPFAnalysisObjectInstance(RecordCursor& in, const EPFRecords& records) : EPFImageObjectInstance(in, records) {
        ReadReportPartBookmark(in);
    }

    ComPtr<ITKVReportObjectInstance> Create(BuildContext& context, const Placement& placement) const final {
        const auto* definition = definition_->As<EPFAnalysisObject>();
        if (!definition) place_.Refuse(L"names a definition that is no chart's or map's");
        Ref<T> object = MakeImage<T>(context, placement);
        object->put_AnalysisGridType(definition->gridType);
        return object;
    }
};

}  // namespace lumora
