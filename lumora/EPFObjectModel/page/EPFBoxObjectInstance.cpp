/*
 * Builds a box from the drawing properties it shares with a line, adding fill, corners, shadow and
 * closed edges.
 */
#include "lumora/EPFObjectModel/page/EPFBoxObjectInstance.h"

#include "lumora/page/BoxObjectInstance.h"

namespace lumora {
namespace {

constexpr BYTE kTopClosed = 0x01;
constexpr BYTE kBottomClosed = 0x02;

}  // namespace

ComPtr<ITKVBoxObjectInstance> EPFBoxObjectInstance::Build(BuildContext& context) const {
    // Names, ends and pen are already set when this returns.
    auto box = MakeDrawing<BoxObjectInstance>(context);
    box->put_FillColor(adornment_->backgroundColor);
    box->put_CornerEllipseWidth(adornment_->cornerEllipse.width);
    box->put_CornerEllipseHeight(adornment_->cornerEllipse.height);
    box->put_HasDropShadow(ToVariantBool(adornment_->dropShadow));
    // Flags of 0x01 close the top and leave the bottom open, 0x03 closes both.
    box->put_TopClosed(ToVariantBool(flags_ & kTopClosed));
    box->put_BottomClosed(ToVariantBool(flags_ & kBottomClosed));
    return box;
}

}  // namespace lumora
