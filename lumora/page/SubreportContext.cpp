#include "lumora/page/SubreportContext.h"

namespace lumora {
namespace {

/// Holds our group, because theirs may be a host's, which can take it from its context meanwhile.
bool GroupsMatch(ComPtr<ITKVGroupTreeNodeID> ours, ITKVGroupTreeNodeID* theirs) {
    if (!ours || !theirs) return ours.Get() == theirs;
    VARIANT_BOOL matched = VARIANT_FALSE;
    CheckHResult(ours->MatchID(theirs, &matched));
    return matched != VARIANT_FALSE;
}

bool NamesMatch(const Bstr& a, const Bstr& b) noexcept {
    return VarBstrCmp(a.Get(), b.Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

}  // namespace

HRESULT SubreportContext::MatchSubreport(ITKVSubreportContext* other, VARIANT_BOOL* matched) {
    if (!other || !matched) return E_POINTER;
    *matched = VARIANT_FALSE;
    return Guarded([&] {
        Bstr name;
        LONG index = 0;
        LONG pageNumber = 0;
        ComPtr<ITKVGroupTreeNodeID> group;
        CheckHResult(other->get_SubreportName(name.Put()));
        CheckHResult(other->get_SubreportIndex(&index));
        CheckHResult(other->get_PageNumber(&pageNumber));
        CheckHResult(other->get_ContainingGroupInfo(group.Put()));

        *matched =
            ToVariantBool(GroupsMatch(ContainingGroupInfo_, group.Get()) && NamesMatch(name, SubreportName_.Copy()) &&
                          index == SubreportIndex_ && pageNumber == PageNumber_);
    });
}

void SubreportContext::Walk(PropertyWalk& walk) {
    walk(LUMORA_PROPERTY(SubreportName));
    walk(LUMORA_PROPERTY(SubreportIndex));
    walk(LUMORA_PROPERTY(PageNumber));
    walk(LUMORA_PROPERTY(ContainingGroupInfo));
}

}  // namespace lumora
