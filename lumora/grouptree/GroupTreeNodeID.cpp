#include "lumora/grouptree/GroupTreeNodeID.h"

namespace lumora {

HRESULT GroupTreeNodeID::MatchID(ITKVGroupTreeNodeID* other, VARIANT_BOOL* matched) {
    if (!other || !matched) return E_POINTER;
    *matched = VARIANT_FALSE;
    return Guarded([&] {
        LONG level = 0;
        CheckHResult(other->get_GroupLevel(&level));
        if (level == 0 || ULONG(level) != rawPath_.level) return;
        *matched = ToVariantBool(rawPath_.Matches({ULONG(level), IndexesOf(*other)}));
    });
}

void GroupTreeNodeID::Identify(const wchar_t* name, const RawGroupPath& path) {
    GroupName_.Own(Bstr(name));
    ownIndexes_.assign(path.indexes.begin(), path.indexes.end());
    rawPath_ = {path.level, ownIndexes_};
}

PathIndexes GroupTreeNodeID::IndexesOf(ITKVGroupTreeNodeID& identifier) {
    // `getGroupPath` reports the level, which may be more than there are indexes.
    if (const auto* ours = ImplementationOf<GroupTreeNodeID>(&identifier)) return ours->rawPath_.indexes;

    ULONG count = 0;
    const ULONG* indexes = nullptr;
    if (const auto raw = Query<ITKVGroupTreeNodeIDEx>(&identifier)) CheckHResult(raw->getGroupPath(&count, &indexes));
    return RawGroupPath::Borrowing(count, indexes).indexes;
}

void GroupTreeNodeID::Walk(PropertyWalk& walk) {
    // Our own setter refuses a name, so a copy goes past it.
    if (auto* target = walk.Copying() ? ImplementationOf<GroupTreeNodeID>(&walk.Peer<Dual>()) : nullptr) {
        target->GroupName_.Own(Bstr(GroupName_.Get()));
    } else {
        walk(LUMORA_PROPERTY(GroupName));
    }
}

}  // namespace lumora
