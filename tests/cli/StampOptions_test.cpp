#include "cli/BatchOptions.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace cli;

namespace {

class StampOptions : public ::testing::Test {
protected:
    StampOptions() { std::filesystem::create_directories(scratch.path()); }

    std::string writeCard(const std::string& text)
    {
        const std::string path = files::utf8Of(scratch.path() / files::pathOf("штамп.ini"));
        std::FILE* file = files::createNewFile(path);
        std::fputs(text.c_str(), file);
        std::fclose(file);
        return path;
    }

    static BatchOptions parse(std::vector<std::string> words)
    {
        words.insert(words.begin(), "flotation-check");
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        return parseBatchOptions(static_cast<int>(argv.size()), argv.data());
    }

    // The message of the refusal of type Refusal.
    template <typename Refusal = UsageError>
    static std::string refusal(const std::vector<std::string>& words)
    {
        try {
            parse(words);
        } catch (const Refusal& error) {
            return error.what();
        }
        return "accepted";
    }

    testsupport::ScratchFolder scratch;
};

TEST_F(StampOptions, TheCardIsReadWithTheOptions)
{
    const std::string card = writeCard("code = 2024-05-НК.РР\ntitle = Расчет\nlogo = знак.png\n");
    const BatchOptions options = parse({"--pdf", "pdf", "--stamp", card, "--with-scheme", "w.csv"});
    ASSERT_TRUE(options.stamp.has_value());
    EXPECT_EQ(options.stamp->code, "2024-05-НК.РР");
    EXPECT_EQ(options.stamp->title, "Расчет");
    EXPECT_EQ(options.stamp->logo, files::utf8Of(scratch.path() / files::pathOf("знак.png")))
        << "a logo beside the card";
    EXPECT_TRUE(options.withScheme);
    EXPECT_FALSE(parse({"--reports", "r", "w.csv"}).stamp.has_value());
}

// A card that cannot be read is a file error, said alone, not a usage
// error followed by the whole usage text.
TEST_F(StampOptions, ACardThatCannotBeReadIsAFileErrorNamingFileAndLine)
{
    const std::string card = writeCard("# карточка\nautor = Иванов\n");
    EXPECT_EQ(refusal<InputFileError>({"--pdf", "pdf", "--stamp", card}),
              "карточка штампа «" + card +
                  "», строка 2: неизвестный ключ «autor»; в карточке есть ключи organization, "
                  "object, code, stage, title, developer, checker, norm_control, chief_engineer, "
                  "date, logo");
    const std::string missing = files::utf8Of(scratch.path() / "нет.ini");
    EXPECT_EQ(refusal<InputFileError>({"--pdf", "pdf", "--stamp", missing}),
              "не удалось открыть карточку штампа «" + missing + "»: нет такого файла или папки");
    EXPECT_EQ(refusal({"--pdf", "pdf", "--stamp"}), "после --stamp нужно имя файла карточки штампа");
}

TEST_F(StampOptions, CardAndDrawingNeedTheWellsReports)
{
    const std::string card = writeCard("code = 1\n");
    EXPECT_EQ(refusal({"--stamp", card, "w.csv"}),
              "--stamp оформляет отчеты по карточке: нужен --reports, --pdf или --line-report");
    EXPECT_EQ(refusal({"--schemes", "s", "--with-scheme", "w.csv"}),
              "--with-scheme добавляет рисунок колодца к его отчетам: нужен --reports или --pdf");
}

}  // namespace
