#pragma once

#include <optional>

#include "lumora/EPFObjectModel/formats/EPFStringFormat.h"

namespace lumora {

/// The format that fields share. Its own fields are not read; a string format follows it as a record of its own.
struct EPFFieldFormat {
    /// Every field gets its own object, which a host may change.
    ComPtr<ITKVFieldFormat> Build(BuildContext& context) const {
        ComPtr<ITKVFieldFormat> format = context.NewFieldFormat();
        // Whether the suite's class takes the string format is its own affair.
        if (stringFormat) format->put_StringFormat(stringFormat->Build(context).Get());
        return format;
    }

    std::optional<EPFStringFormat> stringFormat;
};

}  // namespace lumora
