#include "lumora/page/itkvreportobjectinstanceimpl.h"

namespace lumora {

HRESULT NamesReportPart(ComPtr<ITKVReportPartBookmark> bookmark, VARIANT_BOOL* out) noexcept {
    if (!out) return E_POINTER;
    *out = VARIANT_FALSE;
    return Guarded([&] {
        ComPtr<ITKVReportPartID> part;
        if (bookmark) CheckHResult(bookmark->get_ReportPartID(part.Put()));
        Bstr name;
        if (part) CheckHResult(part->get_Name(name.Put()));
        *out = ToVariantBool(!name.View().empty());
    });
}

}  // namespace lumora
