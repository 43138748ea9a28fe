#include "report/editor/CardFiles.h"

#include "files/AtomicOutputFile.h"
#include "report/card/CardText.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace reporteditor {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, const QString& reason)
{
    throw CardFileError(
        QString::fromUtf8(what).arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

reportcard::ProjectCard readCardFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("Не удалось открыть карточку штампа «%1»: %2", path, file.errorString());
    // One byte past the limit tells a file that is too large.
    const QByteArray bytes = file.read(reportcard::kMaxCardFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        fail("Не удалось прочитать карточку штампа «%1»: %2", path, file.errorString());
    if (bytes.size() > qsizetype(reportcard::kMaxCardFileBytes))
        fail("Файл «%1» не карточка штампа: %2", path,
             QStringLiteral("он больше %1 КБ").arg(reportcard::kMaxCardFileBytes / 1024));
    try {
        reportcard::ProjectCard card = reportcard::parseProjectCard(bytes.toStdString());
        reportcard::placeLogoBesideCard(card, path.toStdString());
        return card;
    } catch (const reportcard::CardError& error) {
        fail("Не удалось прочитать карточку штампа «%1»: %2", path, QString::fromUtf8(error.what()));
    }
}

void writeCardFile(const reportcard::ProjectCard& card, const QString& path)
{
    // As every output: through a link, straight into a pipe, in place whole.
    std::optional<files::AtomicOutputFile> file;
    try {
        file.emplace(path.toStdString());
    } catch (const files::WriteError& e) {
        fail("Не удалось создать файл «%1»: %2", path, QString::fromStdString(e.reason()));
    }
    try {
        file->write(reportcard::formatProjectCard(card));
        file->commit();
    } catch (const files::WriteError& e) {
        fail("Не удалось записать файл «%1»: %2", path, QString::fromStdString(e.reason()));
    }
}

}  // namespace reporteditor
