#pragma once

#include "brix_util/Bstr.h"
#include "brix_util/InlineWideBuffer.h"

namespace lumora {

/// The text that a report object shows. It is built on demand and, once it is not empty, kept for good at its exact
/// size, so a pointer to it is valid for as long as the object lives.
class ObjectTextKeeper {
public:
    /// Never null. `build` appends the text to an `InlineWideBuffer`; when it raises a failure, nothing is kept.
    template <class Build>
    const wchar_t* Get(Build build) {
        if (!text_) {
            InlineWideBuffer buffer;
            build(buffer);
            // A host's object may have asked for the text in the middle of the build, and hold it by now.
            if (!text_ && !buffer.Empty()) text_ = Bstr(buffer.View());
        }
        return text_ ? text_.Get() : L"";
    }

private:
    Bstr text_;
};

}  // namespace lumora
