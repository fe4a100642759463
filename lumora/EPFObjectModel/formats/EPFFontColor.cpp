/*
 * Reads a font and its colour from one record and builds a RuntimeFontColor around a new
 * RuntimeFont. Values without a member are still read, because each read moves the cursor to the
 * next one.
 */
#include "lumora/EPFObjectModel/formats/EPFFontColor.h"

#include "lumora/text/RuntimeFont.h"
#include "lumora/text/RuntimeFontColor.h"

namespace lumora {
namespace {

constexpr ULONG kItalic = 0x02;
constexpr ULONG kUnderline = 0x04;
constexpr ULONG kStrikethrough = 0x08;

}  // namespace

EPFFontColor::EPFFontColor(RecordCursor& in) {
    in.UInt32();
    face_ = in.String();
    in.String();
    charset_ = in.Byte();
    in.Byte();
    in.UInt32();
    size_ = in.Measure();
    in.Measure();
    style_ = in.UInt32();
    weight_ = in.UInt32();
    color_ = in.UInt32();
    if (in.HasMore()) in.Byte();
    if (in.HasMore()) overriddenInfo_ = in.UInt32();
}

ComPtr<ITKVRuntimeFontColor> EPFFontColor::Build(BuildContext& context) const {
    const auto font = context.Make<RuntimeFont>();
    CheckHResult(font->setName(face_));
    // A CY counts ten-thousandths, the unit of size_, so no scaling is needed: 120000 is 12
    // points.
    font->put_Size({.int64 = size_});
    // Bold follows from the weight, not from a style bit: 700 (FW_BOLD) is bold, 600 is not.
    font->SetWeightAndBold(SHORT(weight_), weight_ >= FW_BOLD);
    font->put_Charset(charset_);
    font->put_Italic(ToVariantBool(style_ & kItalic));
    font->put_Underline(ToVariantBool(style_ & kUnderline));
    font->put_Strikethrough(ToVariantBool(style_ & kStrikethrough));

    const auto fontColor = context.Make<RuntimeFontColor>();
    fontColor->put_Font(font.Get());
    fontColor->put_Color(color_);
    fontColor->put_OverriddenInfo(overriddenInfo_);
    return fontColor;
}

}  // namespace lumora
