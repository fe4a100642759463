#pragma once

#include "lumora/EPFObjectModel/formats/Indents.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// How the fields of one field format lay out a string.
class EPFStringFormat {
public:
    explicit EPFStringFormat(RecordCursor& in);

    ComPtr<ITKVStringFieldFormat> Build(BuildContext& context) const;

private:
    Indents indents_;
};

}  // namespace lumora
