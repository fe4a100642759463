/*
 * Reads line styles, colours and flags in record order, then copies most of them into a
 * RuntimeBorder on Build. The line thickness and corner ellipse stay out of the border and are
 * available only as members.
 */
#include "lumora/EPFObjectModel/formats/EPFAdornment.h"

#include "lumora/page/RuntimeBorder.h"

namespace lumora {
namespace {

constexpr BYTE kTightHorizontal = 0x01;
constexpr BYTE kDropShadow = 0x04;

constexpr int kUnusedEnums = 2;
constexpr int kUnusedMeasures = 5;

}  // namespace

EPFAdornment::EPFAdornment(RecordCursor& in) {
    left = in.Enum<KvLineStyleEnum>();
    right = in.Enum<KvLineStyleEnum>();
    top = in.Enum<KvLineStyleEnum>();
    bottom = in.Enum<KvLineStyleEnum>();
    // One byte holds both switches: 0x05 sets tight horizontal and drop shadow, 0x04 the shadow
    // alone.
    const BYTE flags = in.Byte();
    tightHorizontal = flags & kTightHorizontal;
    dropShadow = flags & kDropShadow;
    borderColor = in.UInt32();
    backgroundColor = in.UInt32();
    lineThickness = in.Measure();
    // These values are dropped, but must be read to bring the cursor to the optional tail.
    for (int i = 0; i < kUnusedEnums; ++i) in.Enum();
    for (int i = 0; i < kUnusedMeasures; ++i) in.Measure();
    // Braces evaluate left to right, so the two measures are taken in record order.
    if (in.HasMore()) cornerEllipse = {in.Measure(), in.Measure()};
    if (in.HasMore()) overriddenInfo = in.UInt32();
}

ComPtr<ITKVRuntimeBorder> EPFAdornment::Build(BuildContext& context) const {
    const auto border = context.Make<RuntimeBorder>();
    border->put_LeftLineStyle(left);
    border->put_RightLineStyle(right);
    border->put_TopLineStyle(top);
    border->put_BottomLineStyle(bottom);
    border->put_HasDropShadow(ToVariantBool(dropShadow));
    border->put_BackgroundColor(backgroundColor);
    border->put_BorderColor(borderColor);
    border->put_EnableTightHorizontal(ToVariantBool(tightHorizontal));
    border->put_OverriddenInfo(overriddenInfo);
    return border;
}

}  // namespace lumora
