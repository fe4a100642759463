#pragma once

#include <functional>
#include <vector>

#include "brix_util/ComPtr.h"
#include "idl/TSLVReader.h"

namespace lumora::bench {

/// The calls that a factory makes on its record reader in one read, in order, so that the same typed reads can be
/// made again on a bare reader: the least that any read of that data must cost.
class ReadLog {
public:
    /// Notes the calls of the reader that a factory made inside `read` activates. The factory must make its reader
    /// there, so it is to be a new one.
    static ReadLog Of(const std::function<void()>& read);

    /// Makes the same calls over the stream. The texts are copied into memory that is kept for the next replay.
    void Replay(ITSLVReader& reader, IStream& stream) const;

    size_t Size() const noexcept { return steps_.size(); }

private:
    friend class RecordingReader;
    struct Scratch;
    using Step = std::function<void(ITSLVReader&, Scratch&)>;

    std::vector<Step> steps_;
    std::shared_ptr<Scratch> scratch_;
};

}  // namespace lumora::bench
