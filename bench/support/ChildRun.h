#pragma once

#include <string>
#include <vector>

namespace benchsupport {

// What a command cost, run as a process of its own.
struct ChildRun {
    double seconds = 0;     // elapsed
    double cpuSeconds = 0;  // user + system
    long peakKilobytes = 0;
    int status = 0;  // the exit status, -1 when it did not exit
};

// Runs the command (found on PATH as a shell would) with its standard output
// discarded, and waits for it.
ChildRun runCommand(const std::vector<std::string>& command);

}  // namespace benchsupport
