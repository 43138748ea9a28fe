// A report template far beyond any real one, or damaged, is refused with a
// message that names the file and the limit it passed or the damage; a
// user's document of the same size still opens, since it is read once and
// is the user's own.

#include "report/filling/ReportBuild.h"
#include "report/rtf/DocumentLoader.h"

#include "tests/support/PictureDocuments.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdio>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

// A template written only in part (its last groups never closed) would fill
// half a report: it is refused, and so is one whose picture would take the
// memory of a document's pictures, named by its place and size.
TEST_F(TemplateLimits, RefusesADamagedTemplate)
{
    struct Damaged {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const QByteArray whole = withParagraphs(20);
    const Damaged cases[] = {
        {"cut after a paragraph", whole.left(whole.size() - 1), "Документ RTF оборван"},
        {"cut inside a group", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Расчет", "Документ RTF оборван"},
        {"a picture bomb",
         "{\\rtf1\\ansi {\\pict\\pngblip " + picturetest::pngClaiming(9000, 9000).toHex() + "}\\par}",
         "Рисунок 1 документа (9000 × 9000 точек) не помещается в память"},
    };
    for (const Damaged& damaged : cases) {
        const std::string message = loadMessage(damaged.bytes);
        EXPECT_NE(message.find("Не удалось загрузить шаблон отчета «" + path_.toStdString() + "»: " +
                               damaged.reason),
                  std::string::npos)
            << damaged.what << ": " << message;
    }
    EXPECT_EQ(loadMessage(whole), "");
}

#ifdef __linux__
// The address space of this process now, from /proc/self/statm (its first
// number is the size in pages).
size_t addressSpaceBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// A template of ten white pictures of 5600 × 5600 pixels, each some 400 KB
// in the file and 125 MB decoded, as a picture bomb makes them. Read in a
// child process whose address space may grow by 512 MB, it is refused at
// its third picture, which would take the pictures past 256 MB, instead of
// taking more than a gigabyte.
TEST_F(TemplateLimits, RefusesAPictureBombInBoundedMemory)
{
    QByteArray picture;
    {
        QImage white(5600, 5600, QImage::Format_RGB32);
        white.fill(Qt::white);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(80);  // quicker to write than the smallest file
        ASSERT_TRUE(writer.write(white));
    }
    const QString path =
        write("{\\rtf1\\ansi " + ("{\\pict\\pngblip " + picture.toHex() + "}").repeated(10) + "\\par}");

    const size_t cap = addressSpaceBytes() + (size_t(512) << 20);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            QTextDocument document;
            reportdoc::loadReportTemplate(document, path);
        } catch (const reportdoc::TemplateError& error) {
            const bool third = std::string(error.what()).find("Рисунок 3 документа (5600 × 5600 точек)") !=
                               std::string::npos;
            ::_exit(third ? 0 : 1);
        } catch (const std::exception&) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << " (1: another message, 2: out of memory, 3: loaded)";
}
#endif

TEST(UserDocument, OpensBeyondTheTemplateLimits)
{
    QTextDocument document;
    rtf::loadDocument(withParagraphs(reportdoc::kMaxTemplateParagraphs + 1), document);
    EXPECT_EQ(document.blockCount(), reportdoc::kMaxTemplateParagraphs + 1);
    rtf::loadDocument(withFonts(reportdoc::kMaxTemplateFonts + 1), document);
    EXPECT_EQ(document.toPlainText(), "text");
}

}  // namespace
