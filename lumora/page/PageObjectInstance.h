#pragma once

#include "lumora/core/Persistent.h"
#include "lumora/page/BoxObjectInstances.h"
#include "lumora/page/DebugAndViewContext.h"
#include "lumora/page/LineObjectInstances.h"
#include "lumora/page/SectionInstances.h"

namespace lumora {

/// The root of one rendered page, of a report or of a subreport in it.
class PageObjectInstance : public Persistent<ITKVPageObjectInstance>, public DebugAndViewContext {
public:
    using Interfaces = InterfaceList<Dual, IDebugAndViewContext, PersistentInterfaces>;

    LUMORA_VALUE(LONG, PageWidth, 0)
    LUMORA_VALUE(LONG, PageHeight, 0)
    LUMORA_VALUE(LONG, LeftMargin, 0)
    LUMORA_VALUE(LONG, RightMargin, 0)
    LUMORA_VALUE(LONG, TopMargin, 0)
    LUMORA_VALUE(LONG, BottomMargin, 0)
    LUMORA_VALUE(LONG, PageNumber, 0)
    /// -1 while the engine has not determined it.
    LUMORA_VALUE(LONG, LastPageNumber, 0)
    LUMORA_FLAG(IsPageComplete, true)
    LUMORA_FLAG(IsLastPage, false)
    LUMORA_FLAG(IsLastPageKnown, false)
    LUMORA_FLAG(IsShowGroupTree, true)
    LUMORA_LAZY_OBJECT(SectionInstances, SectionInstances)
    LUMORA_LAZY_OBJECT(LineObjectInstances, LineObjectInstances)
    LUMORA_LAZY_OBJECT(BoxObjectInstances, BoxObjectInstances)
    LUMORA_OBJECT(ITKVGroupTreeNodeID, DrillDownContext)
    LUMORA_OBJECT(ITKVSubreportContext, SubreportContext)
    LUMORA_TEXT(ReportName)
    LUMORA_TEXT(ReportTitle)

    STDMETHODIMP getPrinterInfo(LPCWSTR* driverName, KvPaperOrientationEnum* orientation, KvPaperSizeEnum* paperSize,
                                ULONG* paperWidth, ULONG* paperLength, VARIANT_BOOL* useDefaultPrinter,
                                VARIANT_BOOL* useDefaultSettings) final;
    STDMETHODIMP setPrinterInfo(LPCWSTR driverName, KvPaperOrientationEnum orientation, KvPaperSizeEnum paperSize,
                                ULONG paperWidth, ULONG paperLength, VARIANT_BOOL useDefaultPrinter,
                                VARIANT_BOOL useDefaultSettings) final;

private:
    /// The printer that the page was rendered for. The driver's name is borrowed.
    struct PrinterInfo {
        LPCWSTR driverName;
        KvPaperOrientationEnum orientation;
        KvPaperSizeEnum paperSize;
        ULONG paperWidth;
        ULONG paperLength;
        VARIANT_BOOL useDefaultPrinter;
        VARIANT_BOOL useDefaultSettings;
    };

    void Walk(PropertyWalk& walk) final;

    PrinterInfo printer_{};
};

}  // namespace lumora
