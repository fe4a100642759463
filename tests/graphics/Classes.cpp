#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

Iids GraphicTable(Iids first) {
    first.push_back(IID_ITKVGraphicObjectInstance);
    return ReportObjectTable(first);
}

std::wstring GraphicCarries(const std::wstring& own = L"") {
    return ReportObjectCarries(L"ImageFormat ImageByteArray" + own);
}

Defaults GraphicDefaults(KvObjectInstanceKindEnum kind, Defaults own = {}) {
    own.insert({{L"ImageFormat", L"1"}, {L"ImageByteArray", L"<fails>"}});
    return ReportObjectDefaults(kind, own);
}

const ClassRows kRows{
    {LUMORA_CLASS(OleObjectInstance), .interfaces = GraphicTable({IID_ITKVOleObjectInstance}),
     .carried = GraphicCarries(), .defaults = GraphicDefaults(kvObjectInstanceKindOleObject)},

    {LUMORA_CLASS(BlobFieldObjectInstance),
     .interfaces = GraphicTable({IID_ITKVBlobFieldObjectInstance, IID_ITKVFieldObjectInstanceEx}),
     .carried = GraphicCarries(L" FieldName"), .defaults = GraphicDefaults(kvObjectInstanceKindBlobFieldObject)},

    {LUMORA_CLASS(ChartObjectInstance),
     .interfaces = GraphicTable({IID_ITKVChartObjectInstance, IID_ITKVAnalysisObjectInstance}),
     .carried = GraphicCarries(L" AnalysisGridType"), .defaults = GraphicDefaults(kvObjectInstanceKindChartObject)},

    {LUMORA_CLASS(MapObjectInstance),
     .interfaces = GraphicTable({IID_ITKVMapObjectInstance, IID_ITKVAnalysisObjectInstance}),
     .carried = GraphicCarries(L" AnalysisGridType"), .defaults = GraphicDefaults(kvObjectInstanceKindMapObject)},

    {LUMORA_CLASS(FlashObjectInstance),
     .interfaces = GraphicTable({IID_ITKVFlashObjectInstance, IID_ITKVFlashObjectInstanceEx}),
     .carried = L"SWFLocation ParamNames ParamValues",
     .defaults = GraphicDefaults(kvObjectInstanceKindFlashObject,
                                 {{L"ParamNames", L"<object>"}, {L"ParamValues", L"<object>"}}),
     .notImplemented = L"ParamNames ParamValues"},
};

}  // namespace
}  // namespace lumora::test
