#pragma once

#include <array>
#include <string>
#include <string_view>

namespace reportcard {

// What the title block of a filed report says about the project and the
// people who sign it. Every text is UTF-8 and may be empty.
struct ProjectCard {
    std::string organization;   // the design office
    std::string object;         // the object of construction
    std::string code;           // the document code (шифр)
    std::string stage;          // the design stage: П, Р, ...
    std::string title;          // the document's title
    std::string developer;      // Разраб.
    std::string checker;        // Пров.
    std::string normControl;    // Н. контр.
    std::string chiefEngineer;  // ГИП
    std::string date;
    // The organisation's mark at the top of the first sheet, in place of the
    // program's: a picture file, absolute or relative to the card's file.
    // Without one a filed document carries no mark.
    std::string logo;

    bool operator==(const ProjectCard&) const = default;
    bool isEmpty() const { return *this == ProjectCard{}; }
};

// One text of the card under the key its file gives it.
struct CardField {
    std::string_view key;
    std::string ProjectCard::*member;
};

// Every field in the order of the card file.
inline constexpr std::array<CardField, 11> kCardFields{{
    {"organization", &ProjectCard::organization},
    {"object", &ProjectCard::object},
    {"code", &ProjectCard::code},
    {"stage", &ProjectCard::stage},
    {"title", &ProjectCard::title},
    {"developer", &ProjectCard::developer},
    {"checker", &ProjectCard::checker},
    {"norm_control", &ProjectCard::normControl},
    {"chief_engineer", &ProjectCard::chiefEngineer},
    {"date", &ProjectCard::date},
    {"logo", &ProjectCard::logo},
}};

// The field under `key`, or nullptr for a key the card does not have.
const CardField* findCardField(std::string_view key);

// The card as read from the file at `cardPath` (UTF-8): a logo named
// relative to the card's file is made a path from the card's folder, so that
// the card names the same picture wherever the program runs.
void placeLogoBesideCard(ProjectCard& card, std::string_view cardPath);

// A card text as one line: line breaks and tabs become blanks, blanks around
// it go. What the card file and the title block can hold.
std::string oneLine(std::string_view text);

}  // namespace reportcard
