#pragma once

#include "lumora/EPFObjectModel/graphics/EPFAnalysisObjectInstance.h"
#include "lumora/graphics/MapObjectInstance.h"

namespace lumora {

class EPFMapObjectInstance : public EPFAnalysisObjectInstance<MapObjectInstance> {
public:
    using EPFAnalysisObjectInstance::EPFAnalysisObjectInstance;

    /// A map without one is left off the page.
    bool HasPicture() const noexcept { return imageId_ < kNoPicture; }

private:
    static constexpr WORD kNoPicture = 0x7FFF;
};

}  // namespace lumora
