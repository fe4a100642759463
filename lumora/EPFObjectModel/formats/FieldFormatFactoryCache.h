#pragma once

#include "brix_util/ComPtr.h"
#include "idl/LumoraLib.h"

namespace lumora {

/// The class object of the suite's `FieldFormat`, fetched for the first field of a read and let go with the read.
/// One kept for the process could be called from the wrong apartment, or be released under the loader lock.
class FieldFormatFactoryCache {
public:
    ComPtr<ITKVFieldFormat> CreateInstance();

private:
    ComPtr<IClassFactory> factory_;
};

}  // namespace lumora
