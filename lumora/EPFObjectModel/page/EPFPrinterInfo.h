/*
 * Reads the printer settings of a page and hands them to the page object in a single call.
 */
#pragma once

#include "brix_util/Variant.h"
#include "idl/LumoraLib.h"
#include "lumora/EPFObjectModel/stream/RecordCursor.h"

namespace lumora {

/// The printer that the page was rendered for.
class EPFPrinterInfo {
public:
    explicit EPFPrinterInfo(RecordCursor& in) {
        driverName_ = in.String();
        // Two strings are read and dropped to bring the cursor to the orientation.
        in.String();
        in.String();
        orientation_ = KvPaperOrientationEnum(in.UInt16());
        paperSize_ = KvPaperSizeEnum(in.UInt16());
        // The record has the length before the width, but setPrinterInfo takes the width first.
        // Both have the same type, so a mix-up would compile.
        paperLength_ = in.UInt16();
        paperWidth_ = in.UInt16();
        // Without this byte both default flags stay off.
        if (in.HasMore()) flags_ = in.Byte();
    }

    void Fill(ITKVPageObjectInstance& page) const {
        page.setPrinterInfo(driverName_, orientation_, paperSize_, paperWidth_, paperLength_,
                            ToVariantBool(flags_ & kUseDefaultPrinter), ToVariantBool(flags_ & kUseDefaultSettings));
    }

private:
    static constexpr BYTE kUseDefaultPrinter = 0x01;
    static constexpr BYTE kUseDefaultSettings = 0x02;

    const wchar_t* driverName_;
    KvPaperOrientationEnum orientation_;
    KvPaperSizeEnum paperSize_;
    USHORT paperLength_;
    USHORT paperWidth_;
    BYTE flags_ = 0;
};

}  // namespace lumora
