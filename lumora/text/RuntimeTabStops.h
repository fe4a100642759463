#pragma once

#include "lumora/core/ObjectCollectionImpl.h"

namespace lumora {

/// The tab stops of a paragraph.
class RuntimeTabStops : public PersistentCollection<ITKVTabStops> {
public:
    using Interfaces = InterfaceList<Dual, IXmlPersistable, IDispatch>;

    RuntimeTabStops() noexcept : PersistentCollection(L"TabStop") {}
};

}  // namespace lumora
