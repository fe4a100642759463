/*
 * Turns a registry key below HKEY_CLASSES_ROOT into one line of text, so that a whole registration
 * can be compared as a string. RegistryTree opens a key, takes its values, then calls itself with
 * the longer path for each subkey.
 */
#include "tests/support/Registry.h"

#include <set>

namespace lumora::test {
namespace {

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

Key OpenKey(const std::wstring& path) {
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key);
    return Key(key, &RegCloseKey);
}

std::vector<std::wstring> ValuesOf(const Key& key) {
    std::vector<std::wstring> values;
    for (DWORD index = 0;; ++index) {
        wchar_t name[MAX_PATH], text[1024]{};
        // The size keeps back the last character of the zeroed buffer, so data stored without a
        // terminator still ends in one.
        DWORD nameLength = std::size(name), size = sizeof text - sizeof(wchar_t);
        const auto data = reinterpret_cast<BYTE*>(text);
        if (RegEnumValueW(key.get(), index, name, &nameLength, nullptr, nullptr, data, &size) != ERROR_SUCCESS) break;
        values.push_back(std::wstring(name) + L"=" + text);
    }
    return values;
}

// The set sorts the names, so the text does not depend on enumeration order.
std::set<std::wstring> SubkeysOf(const Key& key) {
    std::set<std::wstring> names;
    wchar_t name[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyW(key.get(), index, name, MAX_PATH) == ERROR_SUCCESS; ++index) names.insert(name);
    return names;
}

}  // namespace

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

std::wstring RegistryTree(const std::wstring& path) {
    const Key key = OpenKey(path);
    if (!key) return L"<none>";
    std::vector<std::wstring> parts = ValuesOf(key);
    for (const std::wstring& name : SubkeysOf(key))
        parts.push_back(name + L"{" + RegistryTree(path + L"\\" + name) + L"}");

    std::wstring tree;
    for (const std::wstring& part : parts) tree += (tree.empty() ? L"" : L" ") + part;
    return tree;
}

}  // namespace lumora::test
