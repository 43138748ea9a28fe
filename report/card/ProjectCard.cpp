#include "report/card/ProjectCard.h"

namespace reportcard {

const CardField* findCardField(std::string_view key)
{
    for (const CardField& field : kCardFields)
        if (field.key == key)
            return &field;
    return nullptr;
}

std::string oneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (const char c : text)
        line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace reportcard
