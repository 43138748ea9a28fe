#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace rtf {

// One lexical unit of an RTF stream. Views point into the tokenizer's input,
// which must outlive the token.
struct Token {
    enum class Kind {
        End,            // no more input
        GroupStart,     // {
        GroupEnd,       // }
        ControlWord,    // \name or \nameN: `name`, `hasParameter`, `parameter`
        ControlSymbol,  // \ and one non-letter, such as \~ or \*: `symbol`
        HexByte,        // \'hh: `byteValue`
        Text,           // a run of literal bytes: `text`
        BinaryData,     // \binN with its N raw bytes, passed over: `text`
    };

    Kind kind = Kind::End;
    QByteArrayView name{};
    bool hasParameter = false;
    int parameter = 0;
    char symbol = 0;
    std::uint8_t byteValue = 0;
    QByteArrayView text{};
};

// Splits RTF bytes into tokens. Work is linear in the input and every token
// is bounded: a control word's name is cut at kMaxWordLength letters (the
// rest of the letters are passed over), a parameter saturates at the int
// range, \binN never reads past the end. Line breaks and other C0 control
// bytes except the tab are not part of RTF text and are dropped; the single
// blank that ends a control word is consumed with it.
// The value of a hexadecimal digit, or -1 for any other byte.
int hexDigitValue(char c);

class Tokenizer {
public:
    static constexpr int kMaxWordLength = 32;

    explicit Tokenizer(QByteArrayView input) : input_(input) {}

    Token next();

    // Bytes consumed so far.
    qsizetype position() const { return position_; }

private:
    std::optional<Token> readControl();  // nullopt: nothing to report
    Token readControlWord();
    Token readText();
    bool atEnd() const { return position_ >= input_.size(); }
    char peek() const { return input_[position_]; }

    QByteArrayView input_;
    qsizetype position_ = 0;
};

}  // namespace rtf
