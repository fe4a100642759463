#include "lumora/server/LumoraModule.h"

#include "lumora/grids/OlapSectHeadObjectInstance.h"
#include "lumora/grouptree/GroupTree.h"
#include "lumora/grouptree/GroupTreeNode.h"
#include "lumora/grouptree/GroupTreeNodeID.h"
#include "lumora/grouptree/GroupTreeNodes.h"
#include "lumora/page/ReportObjectInstances.h"
#include "lumora/page/RuntimeBorder.h"
#include "lumora/viewer/DebugInformation.h"
#include "lumora/viewer/ViewContext.h"

namespace lumora {
namespace {

constinit ClassObject objectMap[] = {
    LUMORA_CLASS_OBJECT(ReportObjectInstances, 105),
    LUMORA_CLASS_OBJECT(GroupTreeNodeID, 119),
    LUMORA_CLASS_OBJECT(OlapSectHeadObjectInstance, 146),
    LUMORA_CLASS_OBJECT(RuntimeBorder, 149),
    LUMORA_CLASS_OBJECT(GroupTree, 158),
    LUMORA_CLASS_OBJECT(GroupTreeNode, 159),
    LUMORA_CLASS_OBJECT(GroupTreeNodes, 160),
    LUMORA_CLASS_OBJECT(ViewContext, 167),
    LUMORA_CLASS_OBJECT(DebugInformation, 168),
};

}  // namespace

std::span<ClassObject> LumoraObjectMap() noexcept {
    return objectMap;
}

}  // namespace lumora
