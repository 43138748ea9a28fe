#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The batch checker `program` run as a user runs it, in `folder`, with
// `words` as its arguments; its exit status, -1 when it crashed or hung.
inline int runChecker(const QString& program, const std::filesystem::path& folder,
                      const std::vector<std::string>& words)
{
    QStringList arguments;
    for (const std::string& word : words)
        arguments << QString::fromStdString(word);
    QProcess command;
    command.setWorkingDirectory(QString::fromStdString(folder.string()));
    command.start(program, arguments);
    command.waitForFinished(60'000);
    return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
}

}  // namespace testsupport
