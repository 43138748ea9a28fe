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
                             columns[12].toInt(), columns[13].toInt()});
    }
    return found;
}

}  // namespace pdffile
