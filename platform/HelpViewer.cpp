#include "platform/HelpViewer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace helpviewer {

namespace {

#ifndef Q_OS_WIN
// The desktop's default application for a MIME type, as the desktop file's
// name, or an empty text.
QString defaultApplicationFor(const QString& mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(3000) || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}
#endif

}  // namespace

bool chmViewerPresent()
{
#ifdef Q_OS_WIN
    return true;  // hh.exe comes with the system
#else
    for (const char* mimeType : {"application/vnd.ms-htmlhelp", "application/x-chm"})
        if (!defaultApplicationFor(QString::fromLatin1(mimeType)).isEmpty())
            return true;
    for (const char* viewer : {"xchm", "kchmviewer", "chmsee"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(viewer)).isEmpty())
            return true;
    return false;
#endif
}

QString suggestedChmViewer() { return QStringLiteral("xCHM (пакет xchm)"); }

}  // namespace helpviewer
