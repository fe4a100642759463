#pragma once

#include <string>

#include "tests/support/Server.h"

namespace lumora::test {

/// A GUID as the registry spells it.
std::wstring GuidText(REFGUID guid);

/// All that a key of HKEY_CLASSES_ROOT holds, as "=default name=value Subkey{...}" with the subkeys in alphabetical
/// order; "<none>" when there is no such key.
std::wstring RegistryTree(const std::wstring& key);

/// Takes a server out of the registry, and registers it again at the end, whatever a test did meanwhile.
class Unregistered {
public:
    explicit Unregistered(const Server& server) : server_(server) { CHECK_OK(server_.Unregister()); }
    Unregistered(const Unregistered&) = delete;
    Unregistered& operator=(const Unregistered&) = delete;
    ~Unregistered() { CHECK_OK(server_.Register()); }

private:
    const Server& server_;
};

}  // namespace lumora::test
