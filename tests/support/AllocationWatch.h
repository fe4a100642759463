#pragma once

#include <cstdint>
#include <list>

#include "tests/support/ImportPatch.h"

namespace lumora::test {

/// Sees the memory of Lumora.dll and LumoraSuite.dll, and can make it run out. Both must be loaded, and only one watch
/// may live at a time. It serves all threads, and programs other than the tests too.
class AllocationWatch {
public:
    static constexpr size_t kAllThatFollow = SIZE_MAX;

    AllocationWatch();

    /// The blocks that were allocated under this watch and are not yet freed: those of the two DLLs, and everybody's
    /// BSTRs and safe arrays, since these change hands. What is kept on first use (a thread's state, a type library,
    /// the thread's error information) counts too, so do the work once before relying on a difference.
    size_t LiveBlocks() const;

    /// Lets the DLLs allocate `granted` more times, and then refuses `refused` allocations in a row.
    void Refuse(size_t granted, size_t refused);

    /// Grants everything again, and tells whether anything has been refused since `Refuse`.
    bool StopRefusing();

private:
    std::list<ImportPatch> patches_;
};

}  // namespace lumora::test
