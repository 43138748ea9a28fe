// One well table for every door: the same list, saved in each encoding and
// separator Excel and the editors write (and as a workbook), reads as the same
// wells in the window's list, and gives the same result table and the same
// line's report through the batch checker.
#include "lists/ListFiles.h"
#include "report/rtf/RtfReader.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "tests/support/CheckerRun.h"
#include "tests/support/ScratchFolder.h"

#include <QByteArray>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using spreadsheet::SheetCell;

// The list as Russian Excel users write it: their own column names, a well
// that holds, one that fails, one with a typing slip.
const std::string kList = "Имя;Грунт;Диаметр;Высота колодца;УГВ;Доп. масса\r\n"
                          "К-1;песок;630;2;1,5;\r\n"
                          "К-2;песок;800;2;0,2;40\r\n"
                          "К-3;песок;630;2;пять;\r\n";

// "К-1"… in windows-1251, as Russian Excel saves «CSV (разделители — запятые)»
// with the `;` of a Russian locale.
std::string windows1251(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += utf8[i];
            continue;
        }
        const char32_t code = (lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        out += static_cast<char>(code == 0x401 ? 0xA8 : code == 0x451 ? 0xB8 : code - 0x410 + 0xC0);
    }
    return out;
}

std::string utf16LittleEndian(const std::string& utf8)
{
    std::string out = "\xFF\xFE";
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        if (lead >= 0x80)
            code = (lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
    }
    return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The list with `,` between the fields and the decimal commas in quotes.
const std::string kCommaList = "Имя,Грунт,Диаметр,Высота колодца,УГВ,Доп. масса\r\n"
                               "К-1,песок,630,2,\"1,5\",\r\n"
                               "К-2,песок,800,2,\"0,2\",40\r\n"
                               "К-3,песок,630,2,пять,\r\n";

struct Encoding {
    const char* title;
    std::string file;   // the list's file name
    std::string bytes;  // empty: the workbook
};

class OneTable : public ::testing::TestWithParam<Encoding> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(scratch.path());
        ASSERT_TRUE(QFile::copy(FLOTATION_REPORT_TEMPLATE,
                                QString::fromStdString(path("mettext.rtf"))));
    }
    std::string path(const std::string& name) const { return (scratch.path() / name).string(); }

    std::string writeList(const Encoding& encoding)
    {
        const std::string file = path(encoding.file);
        if (!encoding.bytes.empty()) {
            std::ofstream(file, std::ios::binary) << encoding.bytes;
            return file;
        }
        std::vector<spreadsheet::ResultsColumn> columns;
        for (const char* header : {"Имя", "Грунт", "Диаметр", "Высота колодца", "УГВ", "Доп. масса"})
            columns.push_back({header, ""});
        const auto text = [](const char* value) { return SheetCell::ofText(value); };
        const auto number = [](double value) { return SheetCell::ofNumber(value); };
        spreadsheet::writeResultsWorkbook(
            file, "Колодцы", columns,
            {{text("К-1"), text("песок"), number(630), number(2), number(1.5), {}},
             {text("К-2"), text("песок"), number(800), number(2), number(0.2), number(40)},
             {text("К-3"), text("песок"), number(630), number(2), text("пять"), {}}},
            {});
        return file;
    }

    // The batch checker run as a user runs it, in the scratch folder.
    int check(const std::vector<std::string>& words)
    {
        return testsupport::runChecker(QStringLiteral(FLOTATION_CHECK_FILES), scratch.path(), words);
    }
    static std::string read(const std::string& file)
    {
        std::ifstream input(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }
    // The line's report as text, without the line that names its file.
    static std::string reportText(const std::string& file)
    {
        const QByteArray rtf = QByteArray::fromStdString(read(file));
        QTextDocument document;
        rtf::readDocument(rtf, document);
        QStringList lines = document.toPlainText().split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("Список: ")); });
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    testsupport::ScratchFolder scratch;
};

TEST_P(OneTable, ReadsAsTheSameWellsThroughEveryDoor)
{
    const std::string reference = path("reference.csv");
    std::ofstream(reference, std::ios::binary) << kList;
    ASSERT_EQ(check({reference, "--design", "--out", path("reference-results.csv"), "--line-report",
                     path("reference.rtf")}),
              1);

    const std::string list = writeList(GetParam());
    ASSERT_EQ(check({list, "--design", "--out", path("results.csv"), "--line-report", path("line.rtf")}),
              1);
    // A workbook's row names its sheet; nothing else differs.
    EXPECT_EQ(replaced(read(path("results.csv")), "лист «Колодцы», ", ""),
              read(path("reference-results.csv")));
    const std::string report = reportText(path("line.rtf"));
    EXPECT_EQ(replaced(report, "лист «Колодцы», ", ""), reportText(path("reference.rtf")));
    for (const char* well : {"Колодец «К-1»", "Колодец «К-2»", "Колодец «К-3»"})
        EXPECT_NE(report.find(well), std::string::npos) << well;

    const lists::ListReading window = lists::readList(list);
    const lists::ListReading expected = lists::readList(reference);
    ASSERT_EQ(window.list.rowCount(), 3u);
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(window.list.row(row), expected.list.row(row)) << row;
    ASSERT_EQ(window.problems.size(), 1u);
    EXPECT_NE(window.problems[0].find("строка 4, столбец «УГВ»: значение «пять» не является числом"),
              std::string::npos)
        << window.problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, OneTable,
    ::testing::Values(Encoding{"Utf8", "line.csv", kList},
                      Encoding{"Utf8WithMark", "line.csv", "\xEF\xBB\xBF" + kList},
                      Encoding{"Windows1251", "line.csv", windows1251(kList)},
                      Encoding{"Commas", "line.csv", kCommaList},
                      Encoding{"Utf16Tabs", "line.txt", utf16LittleEndian(replaced(kList, ";", "\t"))},
                      Encoding{"Workbook", "line.xlsx", ""}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
