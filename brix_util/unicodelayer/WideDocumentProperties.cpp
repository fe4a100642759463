/*
 * Gives wide callers the ANSI DocumentProperties. It first asks for the size of the narrow device
 * mode, then converts the caller's input, lets the call fill a narrow buffer and converts that
 * into the caller's output. The conversion treats a device mode as two names, which change their
 * width, the members around them, which are copied as bytes, and the driver's data at the end,
 * which is copied as it is.
 */
#include "brix_util/unicodelayer/WideDocumentProperties.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "brix_util/WideText.h"
#include "brix_util/unicodelayer/AnsiText.h"

namespace lumora {
namespace {

/// A device mode's structure and, behind it, its driver's own data.
using DeviceModeBytes = std::vector<BYTE>;

// Shortens a name by wide units until a zero fits behind it, so that no double-byte character is
// split: 20 characters of two bytes each shrink to 15, which take 30 bytes. The target must be
// zeroed beforehand, as no terminator is written.
void ConvertName(const WCHAR (&from)[CCHDEVICENAME], BYTE (&to)[CCHDEVICENAME]) {
    std::wstring_view name(from, wcsnlen(from, CCHDEVICENAME));
    while (ToAnsi(name).size() >= CCHDEVICENAME) name.remove_suffix(1);
    std::ranges::copy(ToAnsi(name), to);
}

void ConvertName(const BYTE (&from)[CCHDEVICENAME], WCHAR (&to)[CCHDEVICENAME]) {
    const auto* name = reinterpret_cast<const char*>(from);
    CopyWide(to, ToWide({name, strnlen(name, CCHDEVICENAME)}));
}

/// An old driver's structure ends early, perhaps before its second name; so does what it is converted to.
template <class To, class From>
size_t ConvertedSize(size_t size) noexcept {
    // The second name is complete, so the size changes by both names: from ANSI to wide it grows
    // by 32 + 32 = 64 bytes.
    if (size >= offsetof(From, dmLogPixels)) return size + sizeof(To) - sizeof(From);
    // Here the result ends before the second name, but not before dmFields. An ANSI size of 80
    // lies within the form name: it is cut to 70 and becomes 70 + 64 - 32 = 102.
    return std::clamp(size, offsetof(From, dmFields), offsetof(From, dmFormName)) + offsetof(To, dmSpecVersion) -
           offsetof(From, dmSpecVersion);
}

template <class To, class From>
DeviceModeBytes ConvertDeviceMode(const From& mode) {
    // A structure larger than the one known here is cut; members that a shorter one lacks stay
    // zero.
    const size_t size = std::min<size_t>(mode.dmSize, sizeof(From));
    From from{};
    std::memcpy(&from, &mode, size);

    // Both forms have the same members between their two names and behind the second.
    To to{};
    const auto copyMembers = [&](size_t fromOffset, size_t toOffset, size_t toEnd) {
        std::memcpy(reinterpret_cast<BYTE*>(&to) + toOffset, reinterpret_cast<BYTE*>(&from) + fromOffset,
                    toEnd - toOffset);
    };
    ConvertName(from.dmDeviceName, to.dmDeviceName);
    copyMembers(offsetof(From, dmSpecVersion), offsetof(To, dmSpecVersion), offsetof(To, dmFormName));
    // The same functions fit, because CCHFORMNAME equals CCHDEVICENAME.
    ConvertName(from.dmFormName, to.dmFormName);
    copyMembers(offsetof(From, dmLogPixels), offsetof(To, dmLogPixels), sizeof(To));
    // Must come after the copying, which has brought the old dmSize along.
    to.dmSize = WORD(ConvertedSize<To, From>(size));

    DeviceModeBytes bytes(to.dmSize + to.dmDriverExtra);
    std::memcpy(bytes.data(), &to, to.dmSize);
    // The driver's data starts behind the size that the source itself states, even if that is more
    // than was converted.
    std::copy_n(reinterpret_cast<const BYTE*>(&mode) + mode.dmSize, to.dmDriverExtra, bytes.data() + to.dmSize);
    return bytes;
}

DEVMODEA* AsDeviceMode(DeviceModeBytes& bytes) noexcept {
    return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(bytes.data());
}

}  // namespace

LONG DocumentPropertiesThrough(decltype(DocumentPropertiesA)* ansi, HWND, HANDLE printer, wchar_t* deviceName,
                               DEVMODEW* output, DEVMODEW* input, DWORD mode) {
    AnsiArgument name(deviceName);
    const LONG size = ansi(nullptr, printer, name.Get(), nullptr, nullptr, 0);
    if (size <= 0) return size;
    // The caller allocates by this answer, so it includes the 64 bytes by which the two names
    // grow.
    if (mode == 0) return size + LONG(sizeof(DEVMODEW) - sizeof(DEVMODEA));

    DeviceModeBytes narrowInput, narrowOutput;
    if (input && (mode & DM_IN_BUFFER)) narrowInput = ConvertDeviceMode<DEVMODEA>(*input);
    // Holds at least a whole DEVMODEA, as it is read through that type afterwards.
    if (output && (mode & DM_OUT_BUFFER)) narrowOutput.resize(std::max<size_t>(size, sizeof(DEVMODEA)));

    const LONG result = ansi(nullptr, printer, name.Get(), AsDeviceMode(narrowOutput), AsDeviceMode(narrowInput), mode);
    // After a cancel or an error the caller's output stays as it was.
    if (result == IDOK && !narrowOutput.empty()) {
        std::ranges::copy(ConvertDeviceMode<DEVMODEW>(*AsDeviceMode(narrowOutput)), reinterpret_cast<BYTE*>(output));
    }
    return result;
}

}  // namespace lumora
