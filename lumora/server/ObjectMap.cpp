#include "lumora/server/LumoraModule.h"

#include "lumora/EPFObjectModel/EPFFactory.h"
#include "lumora/EPFObjectModel/ETFFactory.h"
#include "lumora/core/Registration.h"
#include "lumora/fields/FieldObjectInstance.h"
#include "lumora/fields/FieldObjectInstanceInGrid.h"
#include "lumora/fields/NumericFieldObjectInstance.h"
#include "lumora/fields/NumericFieldObjectInstanceInGrid.h"
#include "lumora/fields/RuntimeStringFieldFormat.h"
#include "lumora/graphics/BlobFieldObjectInstance.h"
#include "lumora/graphics/ChartObjectInstance.h"
#include "lumora/graphics/FlashObjectInstance.h"
#include "lumora/graphics/MapObjectInstance.h"
#include "lumora/graphics/OleObjectInstance.h"
#include "lumora/grids/CrossTabObjectInstance.h"
#include "lumora/grids/GridAreaInstances.h"
#include "lumora/grids/GridColumnInstance.h"
#include "lumora/grids/GridLabelInstance.h"
#include "lumora/grids/GridLineInstance.h"
#include "lumora/grids/GridLineInstances.h"
#include "lumora/grids/GridRowInstance.h"
#include "lumora/grids/OlapObjectInstance.h"
#include "lumora/grids/OlapSectHeadObjectInstance.h"
#include "lumora/grouptree/GroupTree.h"
#include "lumora/grouptree/GroupTreeNode.h"
#include "lumora/grouptree/GroupTreeNodeID.h"
#include "lumora/grouptree/GroupTreeNodes.h"
#include "lumora/page/BoxObjectInstance.h"
#include "lumora/page/BoxObjectInstances.h"
#include "lumora/page/LineObjectInstance.h"
#include "lumora/page/LineObjectInstances.h"
#include "lumora/page/PageObjectInstance.h"
#include "lumora/page/ReportObjectInstances.h"
#include "lumora/page/RuntimeBorder.h"
#include "lumora/page/SectionInstance.h"
#include "lumora/page/SectionInstances.h"
#include "lumora/page/SubreportContext.h"
#include "lumora/subreports/OnDemandSubreportObjectInstance.h"
#include "lumora/subreports/SubreportObjectInstance.h"
#include "lumora/text/RuntimeFont.h"
#include "lumora/text/RuntimeFontColor.h"
#include "lumora/text/RuntimeIndentAndSpacingFormat.h"
#include "lumora/text/RuntimeParagraph.h"
#include "lumora/text/RuntimeParagraphElements.h"
#include "lumora/text/RuntimeParagraphTabElement.h"
#include "lumora/text/RuntimeParagraphTextElement.h"
#include "lumora/text/RuntimeParagraphs.h"
#include "lumora/text/RuntimeTabStop.h"
#include "lumora/text/RuntimeTabStops.h"
#include "lumora/text/StringFieldObjectInstance.h"
#include "lumora/text/StringFieldObjectInstanceInGrid.h"
#include "lumora/text/TabUnit.h"
#include "lumora/text/TabUnits.h"
#include "lumora/text/TextLine.h"
#include "lumora/text/TextLines.h"
#include "lumora/text/TextObjectInstance.h"
#include "lumora/text/TextObjectInstanceInGrid.h"
#include "lumora/viewer/DebugInformation.h"
#include "lumora/viewer/KVGridContent.h"
#include "lumora/viewer/Toolbar.h"
#include "lumora/viewer/ToolbarButtonControl.h"
#include "lumora/viewer/ToolbarComboBoxControl.h"
#include "lumora/viewer/ToolbarControls.h"
#include "lumora/viewer/ToolbarLabelControl.h"
#include "lumora/viewer/ToolbarListItem.h"
#include "lumora/viewer/ToolbarListItemCollection.h"
#include "lumora/viewer/ToolbarSeparatorControl.h"
#include "lumora/viewer/ToolbarTextBoxControl.h"
#include "lumora/viewer/ViewContext.h"

namespace lumora {
namespace {

constinit ClassObject objectMap[] = {
    LUMORA_CLASS_OBJECT(RuntimeTabStops, 177),
    LUMORA_CLASS_OBJECT(RuntimeTabStop, 176),
    LUMORA_CLASS_OBJECT(RuntimeFont, 175),
    LUMORA_CLASS_OBJECT(RuntimeIndentAndSpacingFormat, 174),
    LUMORA_CLASS_OBJECT(RuntimeStringFieldFormat, 173),
    LUMORA_CLASS_OBJECT(FieldObjectInstance, 103),
    LUMORA_CLASS_OBJECT(TextObjectInstance, 104),
    LUMORA_CLASS_OBJECT(ReportObjectInstances, 105),
    LUMORA_CLASS_OBJECT(ChartObjectInstance, 107),
    LUMORA_CLASS_OBJECT(FieldObjectInstanceInGrid, 112),
    LUMORA_CLASS_OBJECT(NumericFieldObjectInstance, 111),
    LUMORA_CLASS_OBJECT(NumericFieldObjectInstanceInGrid, 114),
    LUMORA_CLASS_OBJECT(TextObjectInstanceInGrid, 115),
    LUMORA_CLASS_OBJECT(RuntimeParagraph, 108),
    LUMORA_CLASS_OBJECT(RuntimeParagraphs, 117),
    LUMORA_CLASS_OBJECT(TextLine, 109),
    LUMORA_CLASS_OBJECT(TextLines, 110),
    LUMORA_CLASS_OBJECT(SectionInstance, 118),
    LUMORA_CLASS_OBJECT(GroupTreeNodeID, 119),
    LUMORA_CLASS_OBJECT(SubreportObjectInstance, 120),
    LUMORA_CLASS_OBJECT(OnDemandSubreportObjectInstance, 147),
    LUMORA_CLASS_OBJECT(SectionInstances, 121),
    LUMORA_CLASS_OBJECT(PageObjectInstance, 122),
    LUMORA_CLASS_OBJECT(StringFieldObjectInstance, 123),
    LUMORA_CLASS_OBJECT(StringFieldObjectInstanceInGrid, 124),
    LUMORA_CLASS_OBJECT(SubreportContext, 125),
    LUMORA_CLASS_OBJECT(LineObjectInstance, 126),
    LUMORA_CLASS_OBJECT(BoxObjectInstance, 127),
    LUMORA_CLASS_OBJECT(MapObjectInstance, 132),
    LUMORA_CLASS_OBJECT(OleObjectInstance, 133),
    LUMORA_CLASS_OBJECT(FlashObjectInstance, 180),
    LUMORA_CLASS_OBJECT(BlobFieldObjectInstance, 134),
    LUMORA_CLASS_OBJECT(GridRowInstance, 137),
    LUMORA_CLASS_OBJECT(GridColumnInstance, 138),
    LUMORA_CLASS_OBJECT(GridLabelInstance, 139),
    LUMORA_CLASS_OBJECT(GridAreaInstances, 141),
    LUMORA_CLASS_OBJECT(GridLineInstance, 142),
    LUMORA_CLASS_OBJECT(GridLineInstances, 143),
    LUMORA_CLASS_OBJECT(CrossTabObjectInstance, 144),
    LUMORA_CLASS_OBJECT(OlapObjectInstance, 145),
    LUMORA_CLASS_OBJECT(OlapSectHeadObjectInstance, 146),
    LUMORA_CLASS_OBJECT(LineObjectInstances, 128),
    LUMORA_CLASS_OBJECT(BoxObjectInstances, 129),
    LUMORA_CLASS_OBJECT(RuntimeBorder, 149),
    LUMORA_CLASS_OBJECT(RuntimeFontColor, 150),
    LUMORA_CLASS_OBJECT(RuntimeParagraphElements, 151),
    LUMORA_CLASS_OBJECT(RuntimeParagraphTextElement, 153),
    LUMORA_CLASS_OBJECT(RuntimeParagraphTabElement, 155),
    LUMORA_CLASS_OBJECT(TabUnit, 156),
    LUMORA_CLASS_OBJECT(TabUnits, 157),
    LUMORA_CLASS_OBJECT(GroupTree, 158),
    LUMORA_CLASS_OBJECT(GroupTreeNode, 159),
    LUMORA_CLASS_OBJECT(GroupTreeNodes, 160),
    LUMORA_CLASS_OBJECT(KVGridContent, 171),
    LUMORA_CLASS_OBJECT(EPFFactory, 162),
    LUMORA_CLASS_OBJECT(ETFFactory, 102),
    LUMORA_CLASS_OBJECT(Toolbar, 163),
    LUMORA_CLASS_OBJECT(ToolbarControls, 166),
    LUMORA_CLASS_OBJECT(ToolbarButtonControl, 164),
    LUMORA_CLASS_OBJECT(ToolbarLabelControl, 169),
    LUMORA_CLASS_OBJECT(ToolbarTextBoxControl, 106),
    LUMORA_CLASS_OBJECT(ToolbarComboBoxControl, 165),
    LUMORA_CLASS_OBJECT(ToolbarSeparatorControl, 170),
    LUMORA_CLASS_OBJECT(ToolbarListItem, 179),
    LUMORA_CLASS_OBJECT(ToolbarListItemCollection, 178),
    LUMORA_CLASS_OBJECT(ViewContext, 167),
    LUMORA_CLASS_OBJECT(DebugInformation, 168),
};

}  // namespace

std::span<ClassObject> LumoraObjectMap() noexcept {
    return objectMap;
}

void UpdatePlaceHolderRegistry(bool registering) {
    UpdateRegistry(CLSID_PlaceHolderObjectInstance, L"PlaceHolderObjectInstance",
                   L"KorvelReports12.PlaceHolderObjectInstance", 148, registering);
}

}  // namespace lumora
