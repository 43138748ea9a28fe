#include "ui/DesignedPlacesLayout.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// A panel of 320 × 370: two tables one above the other, a button below them
// and one beside the upper table. The upper table shows all its rows at 100
// px, the lower at 200; each may be cut down to 40.
class ShorterPanel : public ::testing::Test {
protected:
    ShorterPanel()
    {
        upper->setGeometry(8, 10, 200, 100);
        lower->setGeometry(8, 120, 200, 200);
        below->setGeometry(8, 330, 80, 30);
        beside->setGeometry(220, 10, 80, 30);
        places->keepPlaceScrolling(upper, 40, 100);
        places->keepPlaceScrolling(lower, 40, 200);
        places->keepPlace(below);
        places->keepPlace(beside);
    }

    void setHeight(int height)
    {
        panel.resize(320, height);
        places->setGeometry(panel.rect());
    }

    QWidget panel;
    QTableWidget* upper = new QTableWidget(&panel);
    QTableWidget* lower = new QTableWidget(&panel);
    QPushButton* below = new QPushButton(&panel);
    QPushButton* beside = new QPushButton(&panel);
    ui::DesignedPlacesLayout* places = new ui::DesignedPlacesLayout(&panel, {320, 370});
};

TEST_F(ShorterPanel, AtItsDesignedHeightOrTallerEveryControlStaysWhereDesigned)
{
    for (const int height : {370, 500}) {
        setHeight(height);
        EXPECT_EQ(upper->geometry(), QRect(8, 10, 200, 100)) << height;
        EXPECT_EQ(lower->geometry(), QRect(8, 120, 200, 200)) << height;
        EXPECT_EQ(below->geometry(), QRect(8, 330, 80, 30)) << height;
        EXPECT_EQ(beside->geometry(), QRect(220, 10, 80, 30)) << height;
    }
    EXPECT_EQ(places->sizeHint(), QSize(320, 370));
}

// 100 px short: the tables give 60 : 160 of it, and each control moves up
// by what the tables above it gave.
TEST_F(ShorterPanel, TheTablesGiveUpHeightAndWhatStandsBelowMovesUp)
{
    setHeight(270);
    EXPECT_EQ(upper->y(), 10);
    EXPECT_EQ(upper->height(), 100 - 27);
    EXPECT_EQ(lower->y(), 120 - 27);
    EXPECT_EQ(lower->height(), 200 - 73);
    EXPECT_EQ(below->geometry(), QRect(8, 330 - 100, 80, 30));
    EXPECT_EQ(beside->geometry(), QRect(220, 10, 80, 30)) << "nothing above it gave";
    // Cut short, a table is wider by the scroll bar it now shows.
    EXPECT_GT(upper->width(), 200);
    EXPECT_EQ(upper->width(), lower->width());
}

TEST_F(ShorterPanel, NeverShorterThanTheTablesMinimum)
{
    EXPECT_EQ(places->minimumSize(), QSize(320, 370 - 60 - 160));
    setHeight(100);
    EXPECT_EQ(upper->height(), 40);
    EXPECT_EQ(lower->geometry().top(), 120 - 60);
    EXPECT_EQ(lower->height(), 40);
    EXPECT_EQ(below->y(), 330 - 220);
}

}  // namespace
