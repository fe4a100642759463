#include "lumora/page/PageObjectInstance.h"

namespace lumora {

HRESULT PageObjectInstance::getPrinterInfo(LPCWSTR* driverName, KvPaperOrientationEnum* orientation,
                                           KvPaperSizeEnum* paperSize, ULONG* paperWidth, ULONG* paperLength,
                                           VARIANT_BOOL* useDefaultPrinter, VARIANT_BOOL* useDefaultSettings) {
    if (!driverName || !orientation || !paperSize || !paperWidth || !paperLength || !useDefaultPrinter ||
        !useDefaultSettings) {
        return E_POINTER;
    }
    *driverName = printer_.driverName;
    *orientation = printer_.orientation;
    *paperSize = printer_.paperSize;
    *paperWidth = printer_.paperWidth;
    *paperLength = printer_.paperLength;
    *useDefaultPrinter = printer_.useDefaultPrinter;
    *useDefaultSettings = printer_.useDefaultSettings;
    return S_OK;
}

HRESULT PageObjectInstance::setPrinterInfo(LPCWSTR driverName, KvPaperOrientationEnum orientation,
                                           KvPaperSizeEnum paperSize, ULONG paperWidth, ULONG paperLength,
                                           VARIANT_BOOL useDefaultPrinter, VARIANT_BOOL useDefaultSettings) {
    printer_ = {driverName, orientation, paperSize, paperWidth, paperLength, useDefaultPrinter, useDefaultSettings};
    return S_OK;
}

void PageObjectInstance::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(SectionInstances));
    walk(LUMORA_PROPERTY(LineObjectInstances));
    walk(LUMORA_PROPERTY(BoxObjectInstances));
    walk(LUMORA_PROPERTY(PageWidth));
    walk(LUMORA_PROPERTY(PageHeight));
    walk(LUMORA_PROPERTY(LeftMargin));
    walk(LUMORA_PROPERTY(RightMargin));
    walk(LUMORA_PROPERTY(TopMargin));
    walk(LUMORA_PROPERTY(BottomMargin));
    walk(LUMORA_PROPERTY(PageNumber));
    walk(LUMORA_PROPERTY(LastPageNumber));
    walk(LUMORA_PROPERTY(IsPageComplete));
    walk(LUMORA_PROPERTY(ReportName));
    walk(LUMORA_PROPERTY(DrillDownContext));
    walk(LUMORA_PROPERTY(SubreportContext));
}

}  // namespace lumora
