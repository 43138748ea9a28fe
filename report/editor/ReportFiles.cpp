#include "report/editor/ReportFiles.h"

#include "files/AtomicOutputFile.h"
#include "report/rtf/DocumentLoader.h"
#include "report/rtf/RtfError.h"
#include "report/rtf/RtfWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <string_view>

namespace reporteditor {

namespace {
FileError fileError(const char* action, const QString& path, const QString& reason)
{
    return FileError(QStringLiteral("Не удалось %1 файл «%2»: %3")
                         .arg(QString::fromUtf8(action), path, reason)
                         .toStdString());
}
}  // namespace

QString proposedReportFileName(const QString& wellName)
{
    // Room for the folder within the usual 255-character limit of a name.
    constexpr qsizetype kMostCharacters = 200;
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString stem;
    for (const QChar c : wellName.left(kMostCharacters)) {
        // Control and format characters (the bidirectional ones would make
        // the name read otherwise than it is) and what a folder path uses.
        const bool unsafe = c.category() == QChar::Other_Control ||
                            c.category() == QChar::Other_Format || kForbidden.contains(c);
        stem += unsafe ? QChar(u'_') : c;
    }
    // Windows drops dots and blanks at the end of a name; a dot at its start
    // hides a file on Linux.
    stem = stem.trimmed();
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    while (stem.endsWith(u'.') || stem.endsWith(u' '))
        stem.chop(1);
    if (stem.isEmpty())
        stem = QStringLiteral("Отчет");
    // Names Windows keeps for its devices.
    static const QRegularExpression kDevice(QStringLiteral("^(con|prn|aux|nul|com\\d|lpt\\d)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (kDevice.match(stem).hasMatch())
        stem += u'_';
    return stem + QStringLiteral(".rtf");
}

void saveReportFile(const QTextDocument& document, const QString& path)
{
    // As every output: through a link, straight into a pipe, in place whole.
    const QByteArray rtfText = rtf::writeDocument(document);
    try {
        files::writeFileAtomically(path.toStdString(),
                                   std::string_view(rtfText.constData(), size_t(rtfText.size())));
    } catch (const files::WriteError& e) {
        throw fileError("сохранить", path, QString::fromStdString(e.reason()));
    }
}

void openReportFile(const QString& path, QTextDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("открыть", path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError("прочитать", path, file.errorString());
    // Try the bytes on a scratch document first: a file that cannot be loaded
    // leaves the editor's text untouched. Reading is cheap next to the user's
    // time, so the good case simply reads again into the real document.
    try {
        QTextDocument trial;
        rtf::loadDocument(bytes, trial);
    } catch (const rtf::ReadError& error) {
        throw fileError("открыть", path, error.reason());
    }
    rtf::loadDocument(bytes, document);
}

}  // namespace reporteditor
