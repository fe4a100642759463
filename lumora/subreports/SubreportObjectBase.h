#pragma once

#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

/// How the interface table of a subreport ends.
using SubreportInterfaces =
    InterfaceList<ITKVSubreportObjectInstanceBase, ITKVSubreportObjectInstanceBaseEx, ReportObjectInterfaces>;

/// The level of both forms of a subreport: its name, the text of its tab and the font of its caption.
template <class Dual>
class SubreportObjectBase : public ITKVReportObjectInstanceImpl<Dual>, public ITKVSubreportObjectInstanceBaseEx {
public:
    using Interfaces = InterfaceList<Dual, SubreportInterfaces>;

    LUMORA_BORROWABLE_TEXT(SubreportName)
    LUMORA_BORROWABLE_TEXT(TabText)
    LUMORA_OBJECT(ITKVRuntimeFontColor, FontColor)

protected:
    SubreportObjectBase() noexcept : ITKVReportObjectInstanceImpl<Dual>(kvObjectInstanceKindSubreportObject) {}

    void Walk(PropertyWalk& walk) override {
        ITKVReportObjectInstanceImpl<Dual>::Walk(walk);
        walk(LUMORA_PROPERTY(SubreportName));
        walk(LUMORA_PROPERTY(TabText));
        walk(LUMORA_PROPERTY(FontColor));
    }
};

}  // namespace lumora
