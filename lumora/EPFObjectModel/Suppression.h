#pragma once

namespace lumora {

/// Which records the data has asked to be passed over. It carries over from one page to the next.
struct Suppression {
    bool secondGraphics = false;
    bool oleObjects = false;
};

}  // namespace lumora
