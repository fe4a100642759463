/*
 * Feeds each record of the data to a builder made for this call, and hands out the tree that it
 * builds once all the records are in.
 */
#include "lumora/EPFObjectModel/ETFFactory.h"

#include "brix_util/Activation.h"
#include "lumora/EPFObjectModel/grouptree/GroupTreeBuilder.h"

namespace lumora {

HRESULT ETFFactory::GetGroupTree(VARIANT etfData, ITKVGroupTree** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded([&] {
        const ActivationScope activation;
        const SharedArena arena = std::make_shared<EPFArena>();
        GroupTreeBuilder builder(arena);
        source_.ReadRecords(RecordDataOf(etfData), *arena, [&](RecordCursor& in) { builder.HandleRecord(in); });
        *out = builder.Build().Detach();
    });
}

}  // namespace lumora
