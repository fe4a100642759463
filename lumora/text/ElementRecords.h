#pragma once

#include "idl/LumoraLib.h"

namespace lumora {

/// Fills an element object from a run's record. A failure, such as a record without its flag arrays, is raised and
/// leaves what was filled before it.
void InitFromElementRecord(ITKVRuntimeParagraphTextElement& element, const _KVParagraphElement& record);
void InitFromElementRecord(ITKVRuntimeParagraphTabElement& element, const _KVParagraphElement& record);

}  // namespace lumora
