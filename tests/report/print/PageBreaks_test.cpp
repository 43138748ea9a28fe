/*
 * Checks pageTops, which turns line spans and page heights into the position where each page
 * begins. Plain cases run through one table of inputs and expected tops; repeated table headers, a
 * lowered start and refused heights have tests of their own. Positions run down the whole text,
 * not within a page, and the first top is the start of the first page.
 */
#include "report/print/PageBreaks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using reportpage::LineSpan;
using reportpage::pageTops;

namespace {

struct BreakCase {
    const char* title;
    std::vector<LineSpan> lines;
    qreal firstPage;
    qreal laterPage;
    std::vector<qreal> tops;
    // Left empty by default, so cases without forced breaks can omit it.
    std::vector<qreal> forcedTops = {};
};

class PageBreakTable : public ::testing::TestWithParam<BreakCase> {};

TEST_P(PageBreakTable, BreaksBetweenLines)
{
    const BreakCase& c = GetParam();
    // Exact comparison holds because the positions are whole numbers, which qreal represents
    // exactly.
    EXPECT_EQ(pageTops(c.lines, c.firstPage, c.laterPage, c.forcedTops), c.tops) << c.title;
}

// Lines of 10 with a gap of 2: tops 0, 12, 24, ...
std::vector<LineSpan> evenLines(int count)
{
    std::vector<LineSpan> lines;
    // The last line ends at 12 * count - 2, so five lines end at 58: a page of 58 holds them, one
    // of 57 does not.
    for (int i = 0; i < count; ++i)
        lines.push_back({12.0 * i, 12.0 * i + 10});
    return lines;
}

// In the overlapping case the page ends at 45, inside 40 to 52; a break at 40 would cut 30 to 42,
// and one at 30 would cut 20 to 32, so it settles at 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageBreakTable,
    ::testing::Values(
        BreakCase{"no text still gives a page", {}, 50, 100, {0}},
        BreakCase{"text that fits", evenLines(4), 50, 100, {0}},
        BreakCase{"last line ends exactly at the page bottom", evenLines(5), 58, 100, {0}},
        BreakCase{"a line one unit too long moves whole", evenLines(5), 57, 100, {0, 48}},
        BreakCase{"break in the gap starts the page at the next line", evenLines(5), 47, 100,
                  {0, 48}},
        BreakCase{"later pages are taller than the first", evenLines(25), 50, 100,
                  {0, 48, 144, 240}},
        BreakCase{"lines in any order", {{24, 34}, {0, 10}, {12, 22}}, 30, 100, {0, 24}},
        BreakCase{"a line beside another is not cut",
                  {{0, 10}, {20, 40}, {25, 35}, {45, 55}}, 37, 100, {0, 20}},
        BreakCase{"overlapping lines move the break up to the first of them",
                  {{0, 10}, {20, 32}, {30, 42}, {40, 52}}, 45, 100, {0, 20}},
        BreakCase{"a line taller than a page is cut at the page bottom",
                  {{0, 250}, {250, 260}}, 100, 100, {0, 100, 200}},
        BreakCase{"a tall line after a short one starts a page, then is cut",
                  {{0, 10}, {12, 162}}, 50, 100, {0, 12, 112}},
        BreakCase{"a paragraph starting a page moves there with room left",
                  evenLines(5), 100, 100, {0, 24}, {24}},
        BreakCase{"forced breaks and full pages mix",
                  evenLines(25), 50, 100, {0, 48, 120, 216}, {120}},
        BreakCase{"a forced break at the top of the text or below it adds no page",
                  evenLines(4), 100, 100, {0}, {0, 46}}));

// A table whose header row (0 to 10) is shown again at the top of each
// page that begins within its body (rows 12 high from 10 to 130): such a page
// holds the header's height less of the body.
TEST(PageBreaks, PagesThatContinueATableHoldItsHeaderRowsToo)
{
    std::vector<LineSpan> rows{{0, 10}};
    for (int row = 0; row < 10; ++row)
        rows.push_back({10.0 + 12 * row, 22.0 + 12 * row});
    const std::vector<reportpage::RepeatedRows> header{{{0, 10}, {10, 130}}};
    // Later pages hold 50 - 10 = 40 of the body: 46 + 40 = 86 cuts the row at 82, and 82 + 40 =
    // 122 cuts the row at 118.
    EXPECT_EQ(pageTops(rows, 50, 50, {}, header), (std::vector<qreal>{0, 46, 82, 118}));
    EXPECT_EQ(pageTops(rows, 50, 50), (std::vector<qreal>{0, 46, 94}));
    // A header of half a page or more is not repeated.
    EXPECT_EQ(pageTops(rows, 50, 20, {}, header), pageTops(rows, 50, 20));
}

TEST(PageBreaks, TheFirstPageMayBeginBelowTheTopOfTheText)
{
    // The first page's height counts from 24: it ends at 74, inside the line from 72 to 82.
    EXPECT_EQ(pageTops(evenLines(10), 50, 100, {}, {}, 24), (std::vector<qreal>{24, 72}));
}

TEST(PageBreaks, RefusesPagesWithoutHeight)
{
    EXPECT_THROW(pageTops(evenLines(3), 0, 100), std::invalid_argument);
    // The later height is checked even though these lines, ending at 34, fit on the first page.
    EXPECT_THROW(pageTops(evenLines(3), 100, -1), std::invalid_argument);
}

}  // namespace
