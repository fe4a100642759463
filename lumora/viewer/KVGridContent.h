#pragma once

#include "idl/LumoraLib.h"
#include "lumora/core/Automation.h"

namespace lumora {

/// How a web viewer shows records as a grid: their source, the paging, the styles and the toolbars around them.
class KVGridContent : public Automation<IKVGridContent> {
public:
    static constexpr bool kAggregatable = false;

    LUMORA_OBJECT(ITKVCursor, Cursor, E_INVALIDARG)
    LUMORA_OBJECT(IStringCollection, Captions, E_INVALIDARG)
    LUMORA_VALUE(LONG, PageSize, 10, E_INVALIDARG)
    LUMORA_VALUE(LONG, StartRecordNumber, 0, E_INVALIDARG)
    LUMORA_TEXT(CaptionStyle)
    LUMORA_TEXT(ContentStyle)
    LUMORA_TEXT(Title)
    LUMORA_TEXT(TitleStyle)
    LUMORA_OBJECT(ITKVToolbar, TopToolbar)
    LUMORA_OBJECT(ITKVToolbar, BottomToolbar)
    LUMORA_OBJECT(IGridColumnCollection, GridColumnCollection, E_INVALIDARG)
    LUMORA_OBJECT(ITKVGroups, Groups, E_INVALIDARG)
    LUMORA_TEXT(TableStyle)
    LUMORA_FLAG(DisplayRecordNumber, true, E_INVALIDARG)
    LUMORA_FLAG(IsGridAlignedWithToolbar, false, E_INVALIDARG)
    LUMORA_TEXT(RecordNumberStyle)
    LUMORA_FLAG(DisplayHyperlink, true, E_INVALIDARG)
    LUMORA_TEXT(AlternateContentStyle)
};

}  // namespace lumora
