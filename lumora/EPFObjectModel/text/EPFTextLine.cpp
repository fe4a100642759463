/*
 * Builds a runtime line from its base line, the runs added before its first tab unit and, if it
 * has any, the tab units with their own runs.
 */
#include "lumora/EPFObjectModel/text/EPFTextLine.h"

#include "lumora/text/TextLine.h"

namespace lumora {

ComPtr<ITKVTextLine> EPFTextLine::Build(BuildContext& context) const {
    auto line = context.MakeBorrower<TextLine>();
    line->put_BaseLine(baseLine_);
    line->setParagraphElements(runs_.First());
    if (!tabUnits.empty()) line->put_TabUnits(context.Collect<TabUnits>(tabUnits, &EPFTabUnit::Build).Get());
    return line;
}

}  // namespace lumora
