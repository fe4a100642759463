#pragma once

#include "idl/LumoraLib.h"

namespace lumora::example {

/// Prints an object and all that it holds, indented by depth.
void PrintOutline(ITKVPageObjectInstance& page, int depth = 0);
void PrintOutline(ITKVGroupTreeNode& group, int depth = 0);

}  // namespace lumora::example
