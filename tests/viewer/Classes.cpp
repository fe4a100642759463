/*
 * Lists what is expected of the grid, toolbar and viewer classes, one row per class. A row names
 * the class's interfaces and, where it has them, its default property values, the properties under
 * carried and those not implemented. TableOf, ControlCarries and ControlDefaults add what several
 * rows have in common, so a row for a control states only what is particular to it.
 */
#include "tests/support/ClassTable.h"

namespace lumora::test {
namespace {

// Appends the two interfaces expected of every class in the table. The list is a copy, so a row
// can pass a temporary, and naming either of the two in a row would list it twice.
Iids TableOf(Iids first) {
    first.insert(first.end(), {IID_IDispatch, IID_ISupportErrorInfo});
    return first;
}

// Names are separated by spaces and the shared part ends with one, so own starts directly with a
// name. The separator control adds none and passes empty text.
std::wstring ControlCarries(const std::wstring& own) {
    return L"WidthUnit HeightUnit Width Height Name Kind Enabled StyleClassName " + own;
}

// Merges a control's own defaults with those shared by all controls. The kind is expected as the
// decimal number of its enumerator, not as its name.
Defaults ControlDefaults(KvToolbarControlKindEnum kind, Defaults own = {}) {
    // Insert keeps an entry that own already has, so a control could state another Kind or
    // Enabled.
    own.insert({{L"Kind", std::to_wstring(kind)}, {L"Enabled", L"True"}});
    // These are assigned and not inserted, so unlike the two above they replace whatever own says.
    for (auto* text :
         {L"Name", L"WidthUnit", L"HeightUnit", L"Action", L"DisplayName", L"ImageName", L"StyleClassName"}) {
        own[text] = L"";
    }
    return own;
}

// Designated initializers must follow the order in which the row type declares its fields, so
// interfaces comes before carried and carried before defaults. A field left out keeps its initial
// value, as in the row for ToolbarControls. Toolbar spells out its defaults instead of using
// ControlDefaults, because its units are px where those of a control are empty.
const ClassRows kRows{
    {LUMORA_CLASS(KVGridContent), .interfaces = TableOf({IID_IKVGridContent}),
     .defaults = {{L"PageSize", L"10"}, {L"DisplayRecordNumber", L"True"}, {L"DisplayHyperlink", L"True"}}},

    {LUMORA_CLASS(Toolbar), .interfaces = TableOf({IID_ITKVToolbar}),
     .defaults = {{L"Width", L"800"},
                  {L"Height", L"26"},
                  {L"LeftUnit", L"px"},
                  {L"TopUnit", L"px"},
                  {L"WidthUnit", L"px"},
                  {L"HeightUnit", L"px"},
                  {L"StyleClassName", L"kvtoolbar"},
                  {L"VerticalAlignment", L""},
                  {L"Name", L""}}},

    {LUMORA_CLASS(ToolbarControls), .interfaces = TableOf({IID_ITKVToolbarControls})},

    {LUMORA_CLASS(ToolbarSeparatorControl),
     .interfaces = TableOf({IID_ITKVToolbarSeparatorControl, IID_ITKVToolbarControlBase, IID_ITKVToolbarControlBaseEx}),
     .carried = ControlCarries(L""), .defaults = ControlDefaults(kvTBSeparatorControl)},

    {LUMORA_CLASS(ToolbarButtonControl),
     .interfaces = TableOf({IID_ITKVToolbarButtonControl, IID_ITKVToolbarButtonControlEx, IID_ITKVToolbarControlBase,
                            IID_ITKVToolbarControlBaseEx}),
     .carried = ControlCarries(L"PartnerControl"),
     .defaults = ControlDefaults(kvTBButtonControl,
                                 {{L"FlyOverImage", L""}, {L"Target", L""}, {L"TextValue", L""}, {L"Tooltip", L""}})},

    {LUMORA_CLASS(ToolbarLabelControl),
     .interfaces = TableOf({IID_ITKVToolbarControlBaseEx, IID_ITKVToolbarLabelControl, IID_ITKVToolbarControlBase}),
     .carried = ControlCarries(L"LabelText"), .defaults = ControlDefaults(kvTBLabelControl, {{L"LabelText", L""}})},

    {LUMORA_CLASS(ToolbarTextBoxControl),
     .interfaces = TableOf({IID_ITKVToolbarTextBoxControl, IID_ITKVToolbarControlBase, IID_ITKVToolbarControlBaseEx}),
     .carried = ControlCarries(L"DefaultText"),
     .defaults = ControlDefaults(kvTBTextBoxControl, {{L"DefaultText", L""}})},

    {LUMORA_CLASS(ToolbarComboBoxControl),
     .interfaces = TableOf({IID_ITKVToolbarComboBoxControl, IID_ITKVToolbarControlBaseEx, IID_ITKVToolbarControlBase}),
     .carried = ControlCarries(L"SelectedIndex ListItems"),
     .defaults = ControlDefaults(
         kvTBComboBoxControl, {{L"ListItems", L"<object>"}, {L"ClientSidePrefix", L""}, {L"ClientSideSuffix", L""}})},

    {LUMORA_CLASS(ToolbarListItem), .interfaces = TableOf({IID_ITKVToolbarListItem, IID_ITKVToolbarListItemEx}),
     .carried = L"DisplayName Value", .defaults = {{L"DisplayName", L""}, {L"Value", L""}}},

    {LUMORA_CLASS(ToolbarListItemCollection), .interfaces = TableOf({IID_ITKVToolbarListItemCollection})},

    {LUMORA_CLASS(ViewContext), .interfaces = TableOf({IID_IKVViewContext, IID_IViewContextEx}),
     .notImplemented = L"GroupPath GroupName ReportName ContainingGroupPath ContainingGroupName"},

    {LUMORA_CLASS(DebugInformation), .interfaces = TableOf({IID_IKVDebugInformation, IID_IDebugInformationEx})},
};

}  // namespace
}  // namespace lumora::test
