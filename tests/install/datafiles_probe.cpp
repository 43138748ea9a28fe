// Prints where the running program finds each data file named on the command
// line, with the program's own file lookup: one line per name, empty when
// the file is not found. Copied next to an installed program, it shows what
// that program would open.
#include "platform/DataFiles.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", qPrintable(datafiles::find(QString::fromLocal8Bit(argv[i]))));
    return 0;
}
