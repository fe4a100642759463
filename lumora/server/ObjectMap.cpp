#include "lumora/server/LumoraModule.h"

#include "lumora/grids/OlapSectHeadObjectInstance.h"
#include "lumora/grouptree/GroupTreeNodeID.h"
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
    LUMORA_CLASS_OBJECT(ViewContext, 167),
    LUMORA_CLASS_OBJECT(DebugInformation, 168),
};

}  // namespace

std::span<ClassObject> LumoraObjectMap() noexcept {
    return objectMap;
}

}  // namespace lumora
