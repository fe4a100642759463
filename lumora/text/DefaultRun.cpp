#include "lumora/text/DefaultRun.h"

#include "lumora/text/RuntimeFont.h"
#include "lumora/text/RuntimeFontColor.h"

namespace lumora {
namespace {

ComPtr<ITKVRuntimeFontColor> NewDefaultFontColor() {
    const auto font = Make<RuntimeFont>();
    font->put_Size(CURRENCY{});
    const auto fontColor = Make<RuntimeFontColor>();
    fontColor->put_Font(font.Get());
    return fontColor;
}

}  // namespace

void DefaultRun::Show(std::wstring_view text) {
    auto fontColor = NewDefaultFontColor();
    auto joinsTheNext = std::make_unique<BYTE[]>(text.size());
    auto isWhiteSpace = std::make_unique<BYTE[]>(text.size());
    std::ranges::transform(text, isWhiteSpace.get(), [](wchar_t character) { return character == L' '; });

    text_ = text;
    joinsTheNext_ = std::move(joinsTheNext);
    isWhiteSpace_ = std::move(isWhiteSpace);

    record_ = {};
    record_.CharacterSpacing = 1;
    record_.pText = text_.data();
    record_.arraySize = ULONG(text_.size());
    record_.pNeedsToJoinTheNext = joinsTheNext_.get();
    record_.pIsWhiteSpace = isWhiteSpace_.get();
    record_.pFontColor = fontColor.Get();
    // Last, because releasing the old one may run a host's code.
    fontColor_ = std::move(fontColor);
}

}  // namespace lumora
