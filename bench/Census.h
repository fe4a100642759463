#pragma once

// What a page costs beyond time: the COM objects that it is made of, and the memory that it holds.

#include <windows.h>

#include <cstddef>

namespace lumora::bench {

/// The objects of a COM server DLL that are alive, with the class objects that are held, since each holds one of
/// the module's locks. `anyClass` is one of the DLL's classes.
LONG LiveObjects(const wchar_t* dll, REFCLSID anyClass);

/// The bytes in use in every heap of the process, with what each block costs its heap. Freed strings are no longer
/// cached once this has been called.
size_t HeapBytesInUse();

}  // namespace lumora::bench
