#pragma once

namespace lumora::test {

/// What the process holds of the things that a DLL can leave behind.
struct Holdings {
    long tlsSlots;
    long flsSlots;
    long handles;
    long heapBlocks;

    static Holdings Now();
};

}  // namespace lumora::test
