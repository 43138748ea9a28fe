// The pictures the batch checker makes per row: the well's scheme and the
// chart of n_вс over H0.

#include "welltable/TableCheck.h"
#include "welltable/CsvRecordReader.h"
#include "cli/ChartPictures.h"
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"
#include "cli/SchemePictures.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"

#include <QImage>

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace cli;
using namespace welltable;
namespace fs = std::filesystem;

namespace {

using MakerFor = std::function<std::unique_ptr<RowFileMaker>(OutputFolder&)>;

const MakerFor kSchemes = [](OutputFolder& folder) { return std::make_unique<SchemePictures>(folder); };
const MakerFor kCharts = [](OutputFolder& folder) { return std::make_unique<ChartPictures>(folder); };

class RowPicturesTest : public ::testing::Test {
protected:
    // Runs the batch with the pictures `makerFor` makes; returns the result
    // lines after the header.
    std::vector<std::string> run(const std::string& input, const MakerFor& makerFor = kSchemes)
    {
        std::FILE* in = testfiles::inputFrom(input);
        testfiles::CapturedOutput captured;
        std::FILE* out = captured.stream();
        {
            OutputBuffer output(out);
            CsvRecordReader reader(in);
            CsvResultWriter writer(output);
            OutputFolder folder(dir_.string());
            const std::unique_ptr<RowFileMaker> pictures = makerFor(folder);
            summary_ = checkTable(reader, {&writer}, {}, {pictures.get()});
        }
        std::fclose(in);
        std::istringstream text(captured.text());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }

    QImage picture(const std::string& fileName) const
    {
        return QImage(QString::fromStdString(files::utf8Of(dir_ / files::pathOf(fileName))));
    }

    testsupport::ScratchFolder scratch_;
    const fs::path& dir_ = scratch_.path();
    TableSummary summary_;
};

TEST_F(RowPicturesTest, DrawsTheSchemeOfEveryComputedRowAsTheWindowDoes)
{
    const std::vector<std::string> lines = run(
        "name;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;H;H0\n"
        "К-1;;;;;;;;2;1,5\n"
        "К/2;произвольный;18;40;22;25;20;12;2;1,5\n"
        ";;;;;;;;12;3\n"
        "К-1;;;;;;;;6;1\n"
        "сухой;;;;;;;;2;2\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(summary_.errors, 0) << "the dry well is not computed, yet no error";

    const QImage sand = picture("К-1.png");
    ASSERT_FALSE(sand.isNull());
    EXPECT_EQ(sand.size(), QSize(489, 1000));
    EXPECT_EQ(sand.pixel(30, 120), qRgb(202, 181, 7)) << "sand";
    EXPECT_EQ(sand.pixel(30, 200), qRgb(166, 202, 240)) << "wet soil";
    EXPECT_EQ(sand.pixel(10, 10), qRgb(0xF0, 0xF0, 0xF0)) << "background";

    const QImage free = picture("К_2.png");
    ASSERT_FALSE(free.isNull());
    EXPECT_EQ(free.pixel(30, 120), qRgb(148, 107, 15)) << "free soil";

    EXPECT_EQ(picture("4.png").size(), QSize(489, 1280)) << "unnamed row: its line number";
    EXPECT_EQ(picture("К-1 (2).png").size(), QSize(489, 1000)) << "same name: suffix";
    EXPECT_FALSE(fs::exists(dir_ / files::pathOf("сухой.png"))) << "a refused row has no picture";
}

TEST_F(RowPicturesTest, SchemeDrawingThatFailsIsTheRowsError)
{
    const std::vector<std::string> lines = run("name;H;H0\nвысокий;400;1\nК-1;2;1,5\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "высокий;;;;;;;;;;строка 2: рисунок: Колодец высотой 400 м не помещается на "
              "рисунок: рисунок строится для колодцев высотой не более 326 м");
    EXPECT_EQ(lines[1].rfind("К-1;3;3;", 0), 0u);
    EXPECT_EQ(summary_.errors, 1);
    EXPECT_FALSE(fs::exists(dir_ / files::pathOf("высокий.png")));
    EXPECT_TRUE(fs::exists(dir_ / files::pathOf("К-1.png")));
}

// A chart is named after its row as a scheme is, with an ending of its own,
// so that the drawing «К-1.png» and the chart «К-1 — график.png» of one well
// can share a folder.
TEST_F(RowPicturesTest, ChartsEveryComputedRowNamedAfterItsWell)
{
    const std::vector<std::string> lines = run("name;diameter;H;H0\n"
                                               "К-1;630;2;1,5\n"
                                               "К/2;800;2;0,2\n"
                                               ";630;12;3\n"
                                               "К-1;1000;3;1\n"
                                               "сухой;630;2;2\n",
                                               kCharts);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(summary_.errors, 0) << "the dry well is not computed, yet no error";
    EXPECT_EQ(lines[0].rfind("К-1;3;3;", 0), 0u) << "the result table is unchanged";
    for (const char* name : {"К-1 — график.png", "К_2 — график.png", "4 — график.png",
                             "К-1 — график (2).png"}) {
        const QImage chart = picture(name);
        ASSERT_FALSE(chart.isNull()) << name;
        EXPECT_EQ(chart.size(), QSize(1200, 720)) << name << ": 600 × 360 at twice the pixels";
        EXPECT_NEAR(chart.dotsPerMeterX() * 0.0254, 192, 1) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / files::pathOf("сухой — график.png"))) << "a refused row has no chart";
}

}  // namespace
