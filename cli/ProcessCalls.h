#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The process calls of the batch checker that differ between POSIX systems
// and Windows, each behind one function.
namespace cli {

// The program's arguments in UTF-8: argv itself on POSIX systems; on
// Windows, where argv is in the ANSI code page, the wide command line
// converted.
std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Makes the standard streams carry the bytes as they are and lets the console
// show the UTF-8 messages. Windows would otherwise turn every "\n" of the
// output into "\r\n" and show the Russian texts in the console's own code
// page; POSIX systems need nothing.
void prepareStandardStreams();

// True when the stream is a terminal (on Windows, a console).
bool isTerminal(std::FILE* stream);

// True when both streams are the one terminal, so that what the one writes
// runs into the other's lines.
bool isSameTerminal(std::FILE* first, std::FILE* second);

// The path of the running program (UTF-8); argv[0] where the system does not
// tell.
std::string executablePath(const char* argv0);

// Runs `program` with this process's arguments (its name replaced) in place
// of this process. POSIX: exec, which returns only on failure: -1, errno
// set. Windows: starts the program with this process's own command line and
// standard handles, waits for it and returns its exit status; -1, errno set,
// when it cannot be started.
int runInPlace(const std::string& program, int argc, char* argv[]);

}  // namespace cli
