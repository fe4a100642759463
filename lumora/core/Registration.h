#pragma once

#include <string>

#include "lumora/core/ClassObject.h"

namespace lumora {

/// A GUID as the registry spells it.
std::wstring RegistryText(REFGUID guid);

/// Runs a class's registry script, to register the class or to remove it. Raises the registrar's failure.
void UpdateRegistry(REFCLSID clsid, const wchar_t* name, const wchar_t* persistName, UINT script, bool registering);

inline void UpdateRegistry(const ClassObject& entry, bool registering) {
    UpdateRegistry(entry.clsid, entry.name, entry.persistName, entry.script, registering);
}

}  // namespace lumora
