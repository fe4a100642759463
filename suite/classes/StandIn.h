#pragma once

#include "lumora/core/Persistent.h"

namespace lumora {

/// The base of the suite's model classes. Unlike Lumora's own they answer `ICloneHelper`, through which two VARIANTs
/// that hold them compare by content.
template <class Dual>
class StandIn : public Persistent<Dual> {
public:
    using Interfaces = InterfaceList<Dual, PersistentInterfaces, ICloneHelper>;
};

}  // namespace lumora
