/*
 * Fills numbered placeholders in a message text. A MessageBuilder collects the format and the
 * arguments. FormatPositional then walks the format once from left to right, copies the plain
 * stretches into a BstrBuffer and puts in an argument for each number that names one.
 */
#include "brix_util/tqbstrformat.h"

#include <new>

#include "brix_util/tqbstr.h"
#include "brix_util/tqbstrbuffer.h"

namespace lumora {
namespace {

constexpr size_t kUsualArgumentCount = 5;

/// The argument that a run of digits names, counting from 1; null when there is no such argument.
const Bstr* FindArgument(std::span<const Bstr> arguments, std::wstring_view digits) noexcept {
    size_t number = 0;
    for (const wchar_t digit : digits) {
        number = 10 * number + (digit - L'0');
        // Leaving here also keeps a long run of digits from overflowing. The whole run counts:
        // with three arguments "%12" names none, rather than the first one followed by a 2.
        if (number > arguments.size()) return nullptr;
    }
    return number == 0 ? nullptr : &arguments[number - 1];
}

std::wstring_view LeadingDigits(std::wstring_view text) noexcept {
    return text.substr(0, text.find_first_not_of(L"0123456789"));
}

}  // namespace

MessageBuilder& MessageBuilder::AddText(const wchar_t* text) try {
    arguments_.reserve(kUsualArgumentCount);
    arguments_.emplace_back(text);
    return *this;
} catch (const std::bad_alloc&) {
    // The vector reports a lack of memory as bad_alloc; callers get the same error type that
    // BstrBuffer raises.
    throw _com_error(E_OUTOFMEMORY);
}

MessageBuilder& MessageBuilder::AddNumber(LONG number) {
    return AddText(NumberToBstr(number).Get());
}

Bstr MessageBuilder::Format() const {
    return FormatPositional(*this);
}

Bstr FormatPositional(const MessageBuilder& message) {
    std::wstring_view rest = message.FormatText();
    if (rest.empty()) return Bstr(L"");

    // For "%1 (%2)" with "a.txt" and "7" this is 7 + 5 + 1 = 13 units for a result of 9. An
    // argument that is used repeatedly may still make the buffer grow.
    size_t length = rest.size();
    for (const Bstr& argument : message.Arguments()) length += argument.View().size();
    BstrBuffer result;
    result.Reserve(length);

    for (size_t percent; (percent = rest.find(L'%')) != rest.npos;) {
        result.AppendN(rest.data(), percent);
        rest.remove_prefix(percent + 1);
        const std::wstring_view digits = LeadingDigits(rest);
        if (const Bstr* argument = FindArgument(message.Arguments(), digits)) {
            result.Append(argument->Get());
            rest.remove_prefix(digits.size());
        } else {
            // Reached for "%%", "%0", a number that is too high and a lone percent sign. The
            // second sign of a pair is dropped; digits stay in `rest` and are copied later.
            result.AppendChar(L'%');
            if (rest.starts_with(L'%')) rest.remove_prefix(1);
        }
    }
    result.AppendN(rest.data(), rest.size());
    return result.Detach();
}

}  // namespace lumora
