#include "report/card/CardText.h"

#include <map>

namespace reportcard {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Whether the bytes are UTF-8: each character one lead byte and as many
// continuation bytes as the lead announces.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0               ? 3
                                   : lead >= 0xF0 && lead < 0xF5               ? 4
                                                                               : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string knownKeys()
{
    std::string keys;
    for (const CardField& field : kCardFields)
        keys += (keys.empty() ? "" : ", ") + std::string(field.key);
    return keys;
}

}  // namespace

CardError::CardError(int line, const std::string& reason)
    : std::runtime_error("строка " + std::to_string(line) + ": " + reason), line_(line),
      reason_(reason)
{
}

ProjectCard parseProjectCard(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    ProjectCard card;
    std::map<std::string_view, int> givenAt;  // key -> the line that gave it
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        if (!isUtf8(line))
            throw CardError(lineNumber, "текст не в кодировке UTF-8; сохраните карточку в UTF-8");
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            throw CardError(lineNumber, "ожидается «ключ = значение», а не «" + std::string(line) +
                                            "»");
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty())
            throw CardError(lineNumber, "нет ключа перед «=»");
        const CardField* field = findCardField(key);
        if (!field)
            throw CardError(lineNumber, "неизвестный ключ «" + std::string(key) +
                                            "»; в карточке есть ключи " + knownKeys());
        if (const auto given = givenAt.find(field->key); given != givenAt.end())
            throw CardError(lineNumber, "ключ «" + std::string(key) + "» уже задан в строке " +
                                            std::to_string(given->second));
        givenAt.emplace(field->key, lineNumber);
        card.*field->member = std::string(trimmed(line.substr(equals + 1)));
    }
    return card;
}

std::string formatProjectCard(const ProjectCard& card)
{
    std::string text = "# Карточка штампа отчета (UTF-8): ключ = значение\n";
    for (const CardField& field : kCardFields)
        text += std::string(field.key) + " = " + oneLine(card.*field.member) + "\n";
    return text;
}

}  // namespace reportcard
