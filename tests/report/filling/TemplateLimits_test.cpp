// A report template far beyond any real one is refused with a message that
// names the file and the limit it passed; a user's document of the same
// size still opens, since it is read once and is the user's own.

#include "report/filling/ReportBuild.h"
#include "report/rtf/DocumentLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QByteArray withFonts(qsizetype count)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl";
    for (qsizetype i = 0; i < count; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil Font;}";
    return rtf + "}text\\par}";
}

QByteArray withParagraphs(qsizetype count)
{
    return "{\\rtf1\\ansi " + QByteArray("line\\par ").repeated(count) + "}";
}

QByteArray withBytes(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi text\\par}";
    return rtf + QByteArray(size - rtf.size(), ' ');
}

class TemplateLimits : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path_;
    }

    // The message loading the template gives, or empty when it loads.
    std::string loadMessage(const QByteArray& bytes)
    {
        QTextDocument document;
        try {
            reportdoc::loadReportTemplate(document, write(bytes));
        } catch (const reportdoc::TemplateError& error) {
            EXPECT_TRUE(document.isEmpty());
            return error.what();
        }
        return {};
    }

    QTemporaryDir folder_;
    const QString path_ = folder_.filePath(QStringLiteral("mettext.rtf"));
};

TEST_F(TemplateLimits, RefusesATemplateBeyondALimitNamingTheFileAndTheLimit)
{
    struct Over {
        const char* what;
        QByteArray bytes;
        const char* limitText;
    };
    const Over cases[] = {
        {"fonts", withFonts(reportdoc::kMaxTemplateFonts + 1), "больше 1000 шрифтов"},
        {"paragraphs", withParagraphs(reportdoc::kMaxTemplateParagraphs + 1), "больше 100000 абзацев"},
        {"bytes", withBytes(reportdoc::kMaxTemplateBytes + 1), "больше 16 МБ"},
    };
    for (const Over& over : cases) {
        const std::string message = loadMessage(over.bytes);
        EXPECT_NE(message.find("Не удалось загрузить шаблон отчета «" + path_.toStdString() + "»"),
                  std::string::npos)
            << over.what << ": " << message;
        EXPECT_NE(message.find(over.limitText), std::string::npos) << over.what << ": " << message;
    }
}

TEST_F(TemplateLimits, LoadsATemplateAtEachLimit)
{
    EXPECT_EQ(loadMessage(withFonts(reportdoc::kMaxTemplateFonts)), "");
    EXPECT_EQ(loadMessage(withParagraphs(reportdoc::kMaxTemplateParagraphs)), "");
    EXPECT_EQ(loadMessage(withBytes(reportdoc::kMaxTemplateBytes)), "");
}

TEST(UserDocument, OpensBeyondTheTemplateLimits)
{
    QTextDocument document;
    rtf::loadDocument(withParagraphs(reportdoc::kMaxTemplateParagraphs + 1), document);
    EXPECT_EQ(document.blockCount(), reportdoc::kMaxTemplateParagraphs + 1);
    rtf::loadDocument(withFonts(reportdoc::kMaxTemplateFonts + 1), document);
    EXPECT_EQ(document.toPlainText(), "text");
}

}  // namespace
