#pragma once

#include <QByteArrayView>

#include <string_view>

namespace rtf::detail {

class Parser;

// What a control word's parameter means to its handler.
enum class Parameter {
    Ignored,  // the table's value always (symbols, \ql, \ulnone)
    Value,    // the parameter, or the table's value when there is none (\fs24)
    Toggle,   // 0 switches off, anything else or none gives the table's value (\b, \b0)
};

struct ControlWord {
    std::string_view name;
    void (Parser::*handler)(int value);
    int value;
    Parameter parameter;

    // The argument the handler gets for a word read with or without a number.
    int argument(bool hasParameter, int parameter) const;
};

// The entry for `name`, or null for a word the reader passes over.
const ControlWord* findControlWord(QByteArrayView name);

}  // namespace rtf::detail
