#include "report/editor/ReportFiles.h"

#include "files/AtomicOutputFile.h"
#include "report/rtf/DocumentLoader.h"
#include "report/rtf/RtfError.h"
#include "report/rtf/RtfWriter.h"

#include <QFile>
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
