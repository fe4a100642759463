#include "brix_util/StringTokenizer.h"

#include "brix_util/WideText.h"

namespace lumora {

void StringTokenizer::AddDelimiter(std::wstring_view delimiter) {
    delimiters_.emplace_back(delimiter);
}

void StringTokenizer::SetQuote(std::wstring_view quote, std::wstring_view escapedQuote) {
    quote_ = quote;
    escapedQuote_ = escapedQuote;
}

void StringTokenizer::SetSource(std::wstring_view source) {
    source_ = source;
    position_ = 0;
}

bool StringTokenizer::NextToken(std::wstring& token, bool& isDelimiter) {
    if (position_ == source_.size()) return false;

    if (const std::wstring* delimiter = ContinuesWith(quote_) ? nullptr : DelimiterAhead()) {
        token = *delimiter;
        position_ += delimiter->size();
        isDelimiter = true;
        return true;
    }

    Reserve(source_.size() + 1);
    output_.clear();
    bool quoted = false;
    while (position_ < source_.size()) {
        if (quoted && Skip(escapedQuote_)) {
            output_ += quote_;
        } else if (Skip(quote_)) {
            quoted = !quoted;
        } else if (!quoted && DelimiterAhead()) {
            break;
        } else {
            output_ += source_[position_++];
        }
    }
    token = output_;
    isDelimiter = false;
    return true;
}

std::wstring StringTokenizer::Quote(std::wstring_view text) const {
    if (quote_.empty()) return std::wstring(text);
    std::wstring quotation = quote_;
    for (size_t found; (found = text.find(quote_)) != text.npos;) {
        quotation.append(text.substr(0, found)).append(escapedQuote_);
        text.remove_prefix(found + quote_.size());
    }
    return quotation.append(text).append(quote_);
}

std::wstring StringTokenizer::Trim(std::wstring_view text) {
    return std::wstring(TrimWide(text));
}

bool StringTokenizer::ContinuesWith(std::wstring_view text) const noexcept {
    return !text.empty() && std::wstring_view(source_).substr(position_).starts_with(text);
}

bool StringTokenizer::Skip(std::wstring_view text) noexcept {
    if (!ContinuesWith(text)) return false;
    position_ += text.size();
    return true;
}

const std::wstring* StringTokenizer::DelimiterAhead() const noexcept {
    for (const std::wstring& delimiter : delimiters_) {
        if (ContinuesWith(delimiter)) return &delimiter;
    }
    return nullptr;
}

}  // namespace lumora
