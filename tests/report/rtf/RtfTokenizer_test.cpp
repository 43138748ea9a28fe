#include "report/rtf/RtfTokenizer.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

// The tokens of `input` in a compact notation: { } \word \wordN \'hh text[..] bin.
std::string tokens(const QByteArray& input)
{
    rtf::Tokenizer tokenizer(input);
    std::string out;
    for (rtf::Token token = tokenizer.next(); token.kind != rtf::Token::Kind::End;
         token = tokenizer.next()) {
        if (!out.empty())
            out += ' ';
        switch (token.kind) {
        case rtf::Token::Kind::GroupStart:
            out += '{';
            break;
        case rtf::Token::Kind::GroupEnd:
            out += '}';
            break;
        case rtf::Token::Kind::ControlWord:
            out += '\\' + token.name.toByteArray().toStdString();
            if (token.hasParameter)
                out += std::to_string(token.parameter);
            break;
        case rtf::Token::Kind::ControlSymbol:
            out += std::string("\\") + token.symbol;
            break;
        case rtf::Token::Kind::HexByte:
            out += "'" + std::to_string(token.byteValue);
            break;
        case rtf::Token::Kind::Text:
            out += "[" + token.text.toByteArray().toStdString() + "]";
            break;
        case rtf::Token::Kind::BinaryData:
            out += "bin";
            break;
        case rtf::Token::Kind::End:
            break;
        }
    }
    return out;
}

TEST(RtfTokenizer, SplitsRtfIntoTokens)
{
    struct Case {
        QByteArray input;
        std::string expected;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi text}", "{ \\rtf1 \\ansi [text] }"},
        {"\\b0 x", "\\b0 [x]"},
        {"\\b  x", "\\b [ x]"},  // one blank ends the word, the next is text
        {"\\li-360\\fi-x", "\\li-360 \\fi [-x]"},
        {"\\u1087?\\'ef", "\\u1087 [?] '239"},
        {"\\'E9\\'zz\\'9", "'233 [zz] [9]"},  // a broken \' escape stands for nothing
        {"\\~\\*\\\\\\{\\}", "\\~ \\* \\\\ \\{ \\}"},
        {"a\r\nb\tc", "[a] [b\tc]"},
        {"\\\nx\\\r\n", "\\par [x] \\par"},
        {"\\fs99999999999999999999", "\\fs2147483647"},
        {"\\fs-99999999999", "\\fs-2147483647"},
        {"\\" + QByteArray(40, 'a') + "1 x",
         "\\" + std::string(rtf::Tokenizer::kMaxWordLength, 'a') + "1 [x]"},
        {"{\\bin4 }{\\}x}", "{ bin [x] }"},
        {"\\bin99 ab", "bin"},
        {"\\bin-3 ab", "bin [ab]"},
        {"text\\", "[text]"},
        {"\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokens(c.input), c.expected) << c.input.constData();
}

}  // namespace
