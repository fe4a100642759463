#pragma once

#include "lumora/EPFObjectModel/BuildContext.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The texts by which an object says in which group it is printed.
struct GroupTexts {
    const wchar_t* name = nullptr;
    const wchar_t* namePath = nullptr;
    /// The numeric path as text, such as "0-3-12".
    const wchar_t* dataContext = nullptr;
};

/// Identifies a group of the report.
class EPFTotallerNodeID {
public:
    explicit EPFTotallerNodeID(RecordCursor& in);

    const GroupTexts& Texts() const noexcept { return texts_; }
    ComPtr<ITKVGroupTreeNodeID> Build(BuildContext& context) const;

private:
    std::span<const ULONG> path_;
    GroupTexts texts_;
};

}  // namespace lumora
