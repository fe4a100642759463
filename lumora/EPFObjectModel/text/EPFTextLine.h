#pragma once

#include <vector>

#include "lumora/EPFObjectModel/text/EPFTabUnit.h"

namespace lumora {

/// A line of a paragraph.
class EPFTextLine {
public:
    explicit EPFTextLine(RecordCursor& in) : baseLine_(in.HasMore() ? in.DWord() : 0) {}

    /// Once a line has tab units, its runs go to the last of them.
    void AddRun(_KVParagraphElement& run) noexcept { (tabUnits.empty() ? runs_ : tabUnits.back().runs).Append(run); }

    ComPtr<ITKVTextLine> Build(BuildContext& context) const;

    std::vector<EPFTabUnit> tabUnits;

private:
    LONG baseLine_;
    RunList runs_;
};

}  // namespace lumora
