#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The choices that a combo box offers.
class ToolbarListItemCollection : public ObjectCollectionImpl<ITKVToolbarListItemCollection> {};

}  // namespace lumora
