#include "tests/support/print/PdfFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>

#include <gtest/gtest.h>

namespace pdffile {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageCount(const QByteArray& pdf)
{
    // Page objects; the page tree's own object is of type /Pages.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++pages;
    return pages;
}

QSizeF pageSize(const QByteArray& pdf)
{
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

std::vector<PdfImage> images(const QString& path)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!pdfimages.waitForFinished(30000) || pdfimages.exitCode() != 0) {
        ADD_FAILURE() << "pdfimages (poppler-utils) did not list " << path.toStdString();
        return {};
    }
    // page num type width height color comp bpc enc interp object ID x-ppi
    // y-ppi size ratio, after two heading lines.
    std::vector<PdfImage> found;
    const QStringList lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() > 13 && columns[2] == QLatin1String("image"))
            found.push_back({columns[0].toInt(), QSize(columns[3].toInt(), columns[4].toInt()),
                             columns[12].toInt(), columns[13].toInt(), columns[8]});
    }
    return found;
}

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " (poppler-utils) did not run on "
                      << arguments.last().toStdString();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

std::vector<PdfWord> words(const QString& path)
{
    const QString layer =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    constexpr double kMmPerPoint = 25.4 / 72;
    const QRegularExpression element(QStringLiteral(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> found;
    int page = 0;
    for (auto match = element.globalMatch(layer); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * kMmPerPoint,
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * kMmPerPoint);
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        found.push_back({page, box, text});
    }
    return found;
}

QString textIn(const std::vector<PdfWord>& words, int page, const QRectF& area)
{
    QStringList inside;
    for (const PdfWord& word : words)
        if (word.page == page && area.contains(word.box.center()))
            inside << word.text;
    return inside.join(u' ');
}

QString xmpPacket(const QByteArray& pdf)
{
    const qsizetype begin = pdf.indexOf("<?xpacket begin");
    const qsizetype end = pdf.indexOf("<?xpacket end", begin);
    if (begin < 0 || end < 0)
        return {};
    return QString::fromUtf8(pdf.mid(begin, pdf.indexOf("?>", end) + 2 - begin));
}

QString documentInformation(const QString& path, const QString& entry)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"),
                                                             QStringLiteral("UTF-8"), path});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(entry + u':'))
            return line.mid(entry.size() + 1).trimmed();
    }
    return {};
}

QString currentXmp(const QString& path)
{
    const QString output = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    const qsizetype begin = output.indexOf(QStringLiteral("<?xpacket begin"));
    return begin < 0 ? QString() : output.mid(begin);
}

std::vector<PdfFont> fonts(const QString& path)
{
    // name type encoding emb sub uni object ID, after two heading lines; the
    // name is the first column and "emb" the fourth from the right.
    std::vector<PdfFont> found;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {path}).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() >= 7)
            found.push_back({columns.first(), columns[columns.size() - 5] == QLatin1String("yes")});
    }
    return found;
}

}  // namespace pdffile
