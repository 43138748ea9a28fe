#include "report/card/CardText.h"
#include "report/card/ProjectCard.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using reportcard::placeLogoBesideCard;

// A logo named by the card is found beside the card's file, wherever the
// program runs; an absolute path stays as it is.
TEST(ProjectCardLogo, IsFoundBesideTheCardFile)
{
    reportcard::ProjectCard card = reportcard::parseProjectCard("logo = знаки/логотип.png\n");
    const std::filesystem::path folder = std::filesystem::path(u8"проект") / u8"штамп";
    const std::u8string cardPath = (folder / u8"карточка.ini").u8string();
    placeLogoBesideCard(card, std::string(cardPath.begin(), cardPath.end()));
    const std::u8string expected = (folder / u8"знаки/логотип.png").u8string();
    EXPECT_EQ(card.logo, std::string(expected.begin(), expected.end()));

    const std::u8string absolute =
        (std::filesystem::temp_directory_path() / u8"логотип.png").u8string();
    card.logo.assign(absolute.begin(), absolute.end());
    placeLogoBesideCard(card, "card.ini");
    EXPECT_EQ(card.logo, std::string(absolute.begin(), absolute.end()));

    card.logo.clear();
    placeLogoBesideCard(card, "card.ini");
    EXPECT_TRUE(card.logo.empty()) << "no logo stays none";
}

}  // namespace
