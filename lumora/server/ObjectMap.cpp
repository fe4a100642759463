#include "lumora/server/LumoraModule.h"

#include "lumora/grids/OlapSectHeadObjectInstance.h"
#include "lumora/page/ReportObjectInstances.h"
#include "lumora/page/RuntimeBorder.h"

namespace lumora {
namespace {

constinit ClassObject objectMap[] = {
    LUMORA_CLASS_OBJECT(ReportObjectInstances, 105),
    LUMORA_CLASS_OBJECT(OlapSectHeadObjectInstance, 146),
    LUMORA_CLASS_OBJECT(RuntimeBorder, 149),
};

}  // namespace

std::span<ClassObject> LumoraObjectMap() noexcept {
    return objectMap;
}

}  // namespace lumora
