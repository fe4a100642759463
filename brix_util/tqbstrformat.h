#pragma once

#include <span>
#include <vector>

#include "brix_util/Bstr.h"

namespace lumora {

/// A format with numbered placeholders and the texts to put in their places:
/// `MessageBuilder(L"%1 (%2)").AddText(file).AddNumber(line).Format()`. Running out of memory raises E_OUTOFMEMORY.
class MessageBuilder {
public:
    explicit MessageBuilder(const wchar_t* format) : format_(format) {}

    /// Null counts as empty.
    MessageBuilder& AddText(const wchar_t* text);
    MessageBuilder& AddNumber(LONG number);

    Bstr Format() const;

    std::wstring_view FormatText() const noexcept { return format_.View(); }
    std::span<const Bstr> Arguments() const noexcept { return arguments_; }

private:
    Bstr format_;
    std::vector<Bstr> arguments_;
};

/// Replaces "%1" to "%n" by the arguments and "%%" by "%". A placeholder without an argument stays as written, and
/// an argument is never searched for placeholders. The result is never null.
Bstr FormatPositional(const MessageBuilder& message);

}  // namespace lumora
