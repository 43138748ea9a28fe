#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace datafiles {

namespace {
constexpr auto kInstalledDataFolder = "../share/flotation";
}

QStringList candidates(const QString& name, const QString& workingDirectory,
                       const QString& executableDirectory)
{
    const QDir executable(executableDirectory);
    return {QDir(workingDirectory).absoluteFilePath(name), executable.absoluteFilePath(name),
            QDir::cleanPath(executable.absoluteFilePath(QLatin1String(kInstalledDataFolder) +
                                                        QLatin1Char('/') + name))};
}

QString find(const QString& name)
{
    const QString executableDirectory =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    for (const QString& path : candidates(name, QDir::currentPath(), executableDirectory)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

}  // namespace datafiles
