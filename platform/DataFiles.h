#pragma once

#include <QString>
#include <QStringList>

// Files the program opens by bare name ("mettext.rtf", "Teoria.chm") are
// looked up, in this order, in the current working directory, in the folder
// of the executable, and in the installed data folder ../share/flotation/
// beside that folder. The working directory comes first so that a file put
// beside the user's documents wins; the other two make an installed program
// work wherever it is started from and wherever the package is unpacked.
namespace datafiles {

// The folders searched for `name`, in order, as absolute file paths.
QStringList candidates(const QString& name, const QString& workingDirectory,
                       const QString& executableDirectory);

// The first existing candidate for the running program, or an empty string.
// Needs a QCoreApplication for the executable's folder.
QString find(const QString& name);

}  // namespace datafiles
