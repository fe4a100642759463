#pragma once

#include "lumora/page/LineObjectBase.h"

namespace lumora {

/// A line, which belongs to the page because it may cross sections.
class LineObjectInstance : public LineObjectBase<ITKVLineObjectInstance> {};

}  // namespace lumora
