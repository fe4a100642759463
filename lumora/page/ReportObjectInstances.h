#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The objects of a section, of a cross-tab's cells or of an OLAP heading.
class ReportObjectInstances : public PersistentCollection<ITKVReportObjectInstances> {
public:
    ReportObjectInstances() noexcept : PersistentCollection(L"ReportObjectInstance", 64) {}
};

}  // namespace lumora
