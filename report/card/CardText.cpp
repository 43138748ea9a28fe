#include "report/card/CardText.h"

#include "text/Lines.h"
#include "text/Quoted.h"
#include "text/TextEncoding.h"
#include "text/Utf8.h"

#include <map>

namespace reportcard {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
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

ProjectCard parseProjectCard(std::string_view bytes)
{
    // Decided as a table's encoding is: a card saved by Notepad in
    // windows-1251 reads like one in UTF-8.
    const text::DecodedText decoded = text::decodeText(bytes);
    std::string_view text = decoded.text;
    const bool utf8 = decoded.encoding == text::Encoding::Utf8;

    ProjectCard card;
    std::map<std::string_view, int> givenAt;  // key -> the line that gave it
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::string_view line = text::takeLine(text);
        // Converted text is valid by construction; a UTF-8 card must be
        // valid UTF-8 line by line.
        if (utf8 && !text::isValidUtf8(line))
            throw CardError(lineNumber, "текст не в кодировке UTF-8; сохраните карточку в UTF-8");
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            throw CardError(lineNumber, "ожидается «ключ = значение», а не " +
                                            text::quotedExcerpt(line));
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty())
            throw CardError(lineNumber, "нет ключа перед «=»");
        const CardField* field = findCardField(key);
        if (!field)
            throw CardError(lineNumber, "неизвестный ключ " + text::quotedExcerpt(key) +
                                            "; в карточке есть ключи " + knownKeys());
        if (const auto given = givenAt.find(field->key); given != givenAt.end())
            throw CardError(lineNumber, "ключ " + text::quotedExcerpt(key) + " уже задан в строке " +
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
