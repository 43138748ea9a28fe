#include "report/rtf/RtfTokenizer.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace rtf {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes that end a text run: the three RTF specials and the C0 controls
// that RTF ignores. The tab is kept as text.
bool endsText(unsigned char c)
{
    return c == '\\' || c == '{' || c == '}' || (c < 0x20 && c != '\t');
}

}  // namespace

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Token Tokenizer::next()
{
    while (!atEnd()) {
        const unsigned char c = static_cast<unsigned char>(peek());
        switch (c) {
        case '{':
            ++position_;
            return {.kind = Token::Kind::GroupStart};
        case '}':
            ++position_;
            return {.kind = Token::Kind::GroupEnd};
        case '\\':
            if (auto token = readControl())
                return *token;
            continue;
        default:
            if (c < 0x20 && c != '\t') {
                ++position_;  // line breaks and stray control bytes
                continue;
            }
            return readText();
        }
    }
    return {};
}

Token Tokenizer::readText()
{
    const qsizetype start = position_;
    const auto* data = reinterpret_cast<const unsigned char*>(input_.data());
    while (!atEnd() && !endsText(data[position_]))
        ++position_;
    return {.kind = Token::Kind::Text, .text = input_.sliced(start, position_ - start)};
}

std::optional<Token> Tokenizer::readControl()
{
    ++position_;  // the backslash
    if (atEnd())
        return Token{};
    const char c = peek();
    if (isLetter(c))
        return readControlWord();
    ++position_;
    if (c == '\'') {
        const int high = position_ < input_.size() ? hexDigitValue(input_[position_]) : -1;
        const int low = position_ + 1 < input_.size() ? hexDigitValue(input_[position_ + 1]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;  // a broken \' escape stands for nothing
        position_ += 2;
        return Token{.kind = Token::Kind::HexByte,
                     .byteValue = static_cast<std::uint8_t>(high * 16 + low)};
    }
    // \ before a line break is a paragraph mark, like \par.
    if (c == '\n' || c == '\r')
        return Token{.kind = Token::Kind::ControlWord, .name = "par"};
    return Token{.kind = Token::Kind::ControlSymbol, .symbol = c};
}

Token Tokenizer::readControlWord()
{
    const qsizetype nameStart = position_;
    while (!atEnd() && isLetter(peek()))
        ++position_;
    const qsizetype nameLength = std::min<qsizetype>(position_ - nameStart, kMaxWordLength);
    Token token{.kind = Token::Kind::ControlWord, .name = input_.sliced(nameStart, nameLength)};

    bool negative = false;
    if (!atEnd() && peek() == '-' && position_ + 1 < input_.size() &&
        isDigit(input_[position_ + 1])) {
        negative = true;
        ++position_;
    }
    if (!atEnd() && isDigit(peek())) {
        constexpr long long kLimit = std::numeric_limits<int>::max();
        long long value = 0;
        while (!atEnd() && isDigit(peek())) {
            value = std::min(kLimit, value * 10 + (peek() - '0'));
            ++position_;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    if (!atEnd() && peek() == ' ')
        ++position_;

    if (token.name == "bin" && token.hasParameter) {
        const qsizetype length =
            std::min<qsizetype>(std::max(0, token.parameter), input_.size() - position_);
        token.text = input_.sliced(position_, length);
        position_ += length;
        token.kind = Token::Kind::BinaryData;
    }
    return token;
}

}  // namespace rtf
