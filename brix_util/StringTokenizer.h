#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Cuts a text into tokens and the delimiters between them. Inside quotes a delimiter is ordinary text.
class StringTokenizer {
public:
    /// Delimiters are tried in the order added. An empty one is ignored.
    void AddDelimiter(std::wstring_view delimiter);

    /// The text that opens and closes a quotation, and the text that stands for it inside one.
    void SetQuote(std::wstring_view quote, std::wstring_view escapedQuote);

    /// Starts at the beginning of a new text.
    void SetSource(std::wstring_view source);

    /// Makes room for a token of this length.
    void Reserve(size_t length) { output_.reserve(length); }

    /// Gives the next token without its quotes, or the next delimiter. False at the end of the source.
    bool NextToken(std::wstring& token, bool& isDelimiter);

    /// The quotation that `NextToken` reads as this text.
    std::wstring Quote(std::wstring_view text) const;

    /// The text without white space at either end.
    static std::wstring Trim(std::wstring_view text);

private:
    bool ContinuesWith(std::wstring_view text) const noexcept;
    bool Skip(std::wstring_view text) noexcept;
    const std::wstring* DelimiterAhead() const noexcept;

    std::wstring source_;
    size_t position_ = 0;
    std::wstring output_;
    std::wstring quote_;
    std::wstring escapedQuote_;
    std::vector<std::wstring> delimiters_;
};

}  // namespace lumora
