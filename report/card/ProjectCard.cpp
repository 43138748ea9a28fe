#include "report/card/ProjectCard.h"

#include <filesystem>

namespace reportcard {

namespace {

std::filesystem::path utf8Path(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

void placeLogoBesideCard(ProjectCard& card, std::string_view cardPath)
{
    const std::filesystem::path logo = utf8Path(card.logo);
    if (card.logo.empty() || logo.is_absolute())
        return;
    const std::u8string placed = (utf8Path(cardPath).parent_path() / logo).u8string();
    card.logo.assign(placed.begin(), placed.end());
}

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
