/*
 * Describes the classes of a page as rows of data: the page, its sections, lines and boxes, their
 * collections, the subreport context and the border. A row for a single object names the
 * properties it carries and the defaults that a new one shows, while a row for a collection names
 * the element of its entries.
 */
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

// "<object>" as a default means that a new object already has that member: a page starts with its
// three collections, a section with its report objects. 16777215 is 0xFFFFFF, white in an
// OLE_COLOR. A default does not depend on being carried, as IsShowGroupTree on the page shows.
// Lines and boxes take their common interfaces and properties from the same two helpers, and a box
// adds its fill, corners, open ends and shadow.
const ClassRows kRows{
    {LUMORA_CLASS(RuntimeBorder), .interfaces = PersistentTable({IID_ITKVRuntimeBorder}),
     .carried = L"OverriddenInfo LeftLineStyle RightLineStyle TopLineStyle BottomLineStyle BackgroundColor "
                L"BorderColor HasDropShadow EnableTightHorizontal",
     .defaults = {{L"BackgroundColor", L"16777215"}, {L"BorderColor", L"16777215"}}},

    {LUMORA_CLASS(ReportObjectInstances), .interfaces = PersistentTable({IID_ITKVReportObjectInstances}),
     .itemElement = L"ReportObjectInstance"},

    {LUMORA_CLASS(PageObjectInstance),
     .interfaces = PersistentTable({IID_ITKVPageObjectInstance, IID_IDebugAndViewContext}),
     .carried = L"SectionInstances LineObjectInstances BoxObjectInstances PageWidth PageHeight LeftMargin RightMargin "
                L"TopMargin BottomMargin PageNumber LastPageNumber IsPageComplete ReportName DrillDownContext "
                L"SubreportContext",
     .defaults = {{L"IsPageComplete", L"True"},
                  {L"IsShowGroupTree", L"True"},
                  {L"SectionInstances", L"<object>"},
                  {L"LineObjectInstances", L"<object>"},
                  {L"BoxObjectInstances", L"<object>"}}},

    {LUMORA_CLASS(SubreportContext), .interfaces = PersistentTable({IID_ITKVSubreportContext}),
     .carried = L"SubreportName SubreportIndex PageNumber ContainingGroupInfo"},

    {LUMORA_CLASS(SectionInstance), .interfaces = PersistentTable({IID_ITKVSectionInstance, IID_ITKVSectionInstanceEx}),
     .carried = L"OverriddenInfo StyleSheetName SectionName Kind GroupTreeNodeID ReportObjectInstances "
                L"BackgroundColor EnableUnderlaySection OffsetInPageX OffsetInPageY Width Height",
     .defaults = {{L"ReportObjectInstances", L"<object>"}}},

    {LUMORA_CLASS(SectionInstances), .interfaces = PersistentTable({IID_ITKVSectionInstances}),
     .itemElement = L"SectionInstance"},

    {LUMORA_CLASS(LineObjectInstance), .interfaces = DrawingObjectTable(IID_ITKVLineObjectInstance),
     .carried = DrawingObjectCarries(), .defaults = {{L"LineStyle", L"1"}}},

    {LUMORA_CLASS(LineObjectInstances), .interfaces = PersistentTable({IID_ITKVLineObjectInstances}),
     .itemElement = L"LineObjectInstance"},

    {LUMORA_CLASS(BoxObjectInstance), .interfaces = DrawingObjectTable(IID_ITKVBoxObjectInstance),
     .carried =
         DrawingObjectCarries(L"FillColor CornerEllipseWidth CornerEllipseHeight TopClosed BottomClosed HasDropShadow"),
     .defaults = {{L"LineStyle", L"1"}}},

    {LUMORA_CLASS(BoxObjectInstances), .interfaces = PersistentTable({IID_ITKVBoxObjectInstances}),
     .itemElement = L"BoxObjectInstance"},
};

}  // namespace
}  // namespace lumora::test
