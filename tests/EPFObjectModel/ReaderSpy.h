#pragma once

#include <map>
#include <string>

#include "tests/support/ClassOverride.h"

namespace lumora::test {

/// For as long as it lives, factories get a record reader that notes what it is asked and that, as the suite's own
/// may, holds on to its stream. The stand-in does the reading.
class ReaderSpy {
public:
    ReaderSpy();

    /// For each tag, the operations on its longest record, such as "Word String Skip".
    std::map<WORD, std::string> operations;
    /// The operation that fails, with STG_E_READFAULT.
    std::string failing;
    int readersMade = 0;

private:
    ComPtr<IClassFactory> standIn_;
    ClassOverride override_;
};

}  // namespace lumora::test
