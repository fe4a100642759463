#pragma once

#include "lumora/core/Persistent.h"
#include "lumora/grouptree/RawGroupPath.h"

namespace lumora {

/// What a node and a node identifier share: a raw path, which comparisons read, and apart from it a VARIANT path for
/// scripts. Neither is copied, compared or saved.
template <class Dual, class Companion>
class GroupWithPath : public Persistent<Dual>, public Companion {
public:
    using Interfaces = InterfaceList<Dual, Companion, PersistentInterfaces>;

    LUMORA_VARIANT(GroupPath)

    STDMETHODIMP get_GroupLevel(LONG* out) final { return GetValue(LONG(rawPath_.level), out); }
    STDMETHODIMP put_GroupLevel(LONG level) final { return PutValue(rawPath_.level, level); }

    STDMETHODIMP getGroupPath(ULONG* count, const ULONG** indexes) final {
        if (!count || !indexes) return E_POINTER;
        *count = rawPath_.level;
        *indexes = rawPath_.indexes.data();
        return S_OK;
    }
    STDMETHODIMP setGroupPath(ULONG count, const ULONG* indexes) final {
        return PutValue(rawPath_, RawGroupPath::Borrowing(count, indexes));
    }

protected:
    RawGroupPath rawPath_;
};

}  // namespace lumora
