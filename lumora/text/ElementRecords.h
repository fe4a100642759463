#pragma once

#include "brix_util/ComPtr.h"
#include "idl/LumoraLib.h"

namespace lumora {

/// Fills an element object from a run's record. A failure, such as a record without its flag arrays, is raised and
/// leaves what was filled before it.
void InitFromElementRecord(ITKVRuntimeParagraphTextElement& element, const _KVParagraphElement& record);
void InitFromElementRecord(ITKVRuntimeParagraphTabElement& element, const _KVParagraphElement& record);

/// The runs of a line or a tab unit as objects, in list order, which share nothing with the list but its font colours.
/// The first failure is raised.
ComPtr<ITKVRuntimeParagraphElements> ElementsFromRecords(const _KVParagraphElement* runs);

}  // namespace lumora
