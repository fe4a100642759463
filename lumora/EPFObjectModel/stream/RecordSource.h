#pragma once

#include <functional>

#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The one-dimensional byte array in a factory's argument, which scripts pass by reference or inside a referenced
/// VARIANT. Raises E_INVALIDARG for anything else.
SAFEARRAY& RecordDataOf(const VARIANT& argument);

/// A factory's way from bytes to records: through the suite's byte array to its reader, which is made on first use.
class RecordSource {
public:
    using Handler = std::function<void(RecordCursor&)>;

    /// Hands each record to the handler, up to the end of the data or a record of tag 0. Texts go into the arena.
    /// However it ends, nothing points at the data afterwards.
    void ReadRecords(SAFEARRAY& data, EPFArena& arena, const Handler& handle);

private:
    ComPtr<ITSLVReader> reader_;
};

}  // namespace lumora
