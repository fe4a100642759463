#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The controls of a toolbar, in the order in which they are shown.
class ToolbarControls : public ObjectCollectionImpl<ITKVToolbarControls> {};

}  // namespace lumora
