// A report filled from a template read once must be the report built from
// the file: the batch checker's refilled document row after row, and the
// report window's build from its cached template, activation after
// activation. Compared as the RTF the program saves, byte for byte.

#include "report/filling/ParsedTemplate.h"
#include "report/filling/RefillableReport.h"
#include "report/filling/ReportBuild.h"
#include "report/filling/ReportTemplateCache.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"
#include "tests/support/ReportTestInputs.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString kTemplatePath = QStringLiteral(FLOTATION_TEMPLATE_PATH);

struct Case {
    const char* name;
    ReportInputs inputs;
};

// Every zone section, the case without a zone, and the extra mass, in an
// order in which each fill follows one that kept another section.
std::vector<Case> caseSequence()
{
    return {{"zone 3", reporttest::reportInputsFor("1,5")},
            {"zone 1", reporttest::reportInputsFor("0,2")},
            {"zone 2", reporttest::reportInputsFor("0,35")},
            {"no zone", reporttest::reportInputsFor("-0,5")},
            {"zone 3 with extra mass", reporttest::reportInputsFor("1,5", true, "150")},
            {"zone 2 again", reporttest::reportInputsFor("0,35")}};
}

QByteArray builtFromFile(const ReportInputs& inputs)
{
    QTextDocument document;
    reportdoc::buildReport(document, inputs, kTemplatePath);
    return rtf::writeDocument(document);
}

TEST(RefillableReport, EachFillIsTheReportBuiltFromTheFile)
{
    reportdoc::RefillableReport report(kTemplatePath);
    for (const Case& c : caseSequence()) {
        const QTextDocument& filled = report.fill(c.inputs);
        EXPECT_EQ(rtf::writeDocument(filled), builtFromFile(c.inputs)) << c.name;
    }
}

TEST(ReportTemplateCache, EachBuildIsTheReportBuiltFromTheFile)
{
    reportdoc::ReportTemplateCache cache;
    QTextDocument document;  // one document, as the window keeps its editor's
    for (const Case& c : caseSequence()) {
        reportdoc::buildReport(document, c.inputs, cache.templateAt(kTemplatePath));
        EXPECT_EQ(rtf::writeDocument(document), builtFromFile(c.inputs)) << c.name;
        EXPECT_FALSE(document.isUndoAvailable()) << c.name;
    }
}

TEST(ParsedTemplate, WritesTheDocumentTheReaderGave)
{
    // Formats, tables, line breaks inside a paragraph, page margins.
    for (const char* name : {"formats.rtf", "table.rtf", "font_table.rtf", "cp1251_hex.rtf",
                             "field.rtf", "early_end.rtf", "word_shape.rtf", "unicode_escapes.rtf"}) {
        QFile file(QStringLiteral(RTF_FIXTURES_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QTextDocument read;
        rtf::readDocument(file.readAll(), read);
        QTextDocument written;
        written.setPlainText(QStringLiteral("what was there before"));
        reportdoc::ParsedTemplate(read).writeInto(written);
        EXPECT_EQ(rtf::writeDocument(written), rtf::writeDocument(read)) << name;
        EXPECT_EQ(written.blockCount(), read.blockCount()) << name;
    }
}

class ReportTemplateCacheFile : public ::testing::Test {
protected:
    void write(const QByteArray& rtf, const QDateTime& modified)
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(rtf), rtf.size());
        ASSERT_TRUE(file.flush());  // written before the time is set, not after
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QString cachedText()
    {
        QTextDocument document;
        cache_.templateAt(path_).writeInto(document);
        return document.toPlainText();
    }

    QTemporaryDir folder_;
    const QString path_ = folder_.filePath(QStringLiteral("mettext.rtf"));
    reportdoc::ReportTemplateCache cache_;
    const QDateTime monday_ = QDateTime::fromSecsSinceEpoch(1'700'000'000);
};

TEST_F(ReportTemplateCacheFile, ReadsTheFileAgainOnlyWhenItsSizeOrTimeChanged)
{
    write("{\\rtf1 first}", monday_);
    EXPECT_EQ(cachedText(), "first");

    // Same size and time: taken for the same file, not read.
    write("{\\rtf1 fir$t}", monday_);
    EXPECT_EQ(cachedText(), "first");

    write("{\\rtf1 fir$t}", monday_.addSecs(60));
    EXPECT_EQ(cachedText(), "fir$t");

    write("{\\rtf1 longer}", monday_.addSecs(60));
    EXPECT_EQ(cachedText(), "longer");
}

TEST_F(ReportTemplateCacheFile, KeepsNothingOfATemplateThatFailedToLoad)
{
    write("{\\rtf1 good}", monday_);
    EXPECT_EQ(cachedText(), "good");
    write("not rtf at all", monday_.addSecs(60));
    EXPECT_THROW(cachedText(), reportdoc::TemplateError);
    // The broken file again, unchanged: it still fails rather than giving the old template.
    EXPECT_THROW(cachedText(), reportdoc::TemplateError);
    write("{\\rtf1 fixed}", monday_.addSecs(120));
    EXPECT_EQ(cachedText(), "fixed");
}

}  // namespace
