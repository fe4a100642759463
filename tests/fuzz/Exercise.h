#pragma once

#include <map>
#include <string>

#include "tests/support/PersistContext.h"

namespace lumora::test::fuzz {

/// The failures that callers met, by member and HRESULT, as "Width 0x80004005".
using Failures = std::map<std::wstring, size_t>;

std::wstring Hex(HRESULT result);

/// Reads every property of an object and of all that it leads to, through IDispatch or the typed interfaces; deep
/// clones it, compares, saves and loads it again; then lets go of it and does the same with some of the objects below
/// it. Raises what goes wrong. `clsid` is the class to load the saved object into.
void Exercise(ComPtr<IUnknown> root, REFCLSID clsid, ITKVObjectCreator* creator, Failures& failures);

}  // namespace lumora::test::fuzz
