#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "brix_util/ComPtr.h"
#include "idl/LumoraLib.h"

namespace lumora {

/// The one run that all lines made by a text object's `SetUpDefaultObject` show, with all that its record points at.
/// The object and those lines own it together, so a line outlives the object unharmed.
class DefaultRun {
public:
    DefaultRun() = default;
    DefaultRun(const DefaultRun&) = delete;
    DefaultRun& operator=(const DefaultRun&) = delete;

    /// Replaces the text and the font colour. A failure leaves the run as it was.
    void Show(std::wstring_view text);

    _KVParagraphElement* Record() noexcept { return &record_; }

private:
    _KVParagraphElement record_{};
    std::wstring text_;
    std::unique_ptr<BYTE[]> joinsTheNext_;
    std::unique_ptr<BYTE[]> isWhiteSpace_;
    ComPtr<ITKVRuntimeFontColor> fontColor_;
};

}  // namespace lumora
