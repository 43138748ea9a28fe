#include "files/RemovedOnInterrupt.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace files {

namespace {

// The paths to remove on a signal, each copied once into memory of its own so
// the handler only reads a pointer and calls unlink, both safe in a handler.
constexpr int kInterruptSlots = 4;
std::array<std::atomic<char*>, kInterruptSlots> gInterruptPaths{};

void removeRegisteredFiles()
{
    for (auto& slot : gInterruptPaths) {
        if (const char* path = slot.load())
#ifdef _WIN32
            _unlink(path);
#else
            ::unlink(path);
#endif
    }
}

extern "C" void removeFilesAndEnd(int signalNumber)
{
    removeRegisteredFiles();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void installInterruptHandlers()
{
    static const bool installed = [] {
#ifdef _WIN32
        for (int signalNumber : {SIGINT, SIGTERM, SIGBREAK})
            std::signal(signalNumber, removeFilesAndEnd);
#else
        struct sigaction action {};
        action.sa_handler = removeFilesAndEnd;
        sigemptyset(&action.sa_mask);
        for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction previous {};
            // A signal ignored by whoever started the program stays ignored.
            if (::sigaction(signalNumber, nullptr, &previous) == 0 &&
                previous.sa_handler != SIG_IGN)
                ::sigaction(signalNumber, &action, nullptr);
        }
#endif
        return true;
    }();
    (void)installed;
}

}  // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path)
{
    installInterruptHandlers();
    char* copy = new char[path.size() + 1];
    std::memcpy(copy, path.c_str(), path.size() + 1);
    for (int i = 0; i < kInterruptSlots; ++i) {
        char* empty = nullptr;
        if (gInterruptPaths[i].compare_exchange_strong(empty, copy)) {
            slot_ = i;
            return;
        }
    }
    delete[] copy;
}

RemovedOnInterrupt::~RemovedOnInterrupt()
{
    if (slot_ >= 0)
        delete[] gInterruptPaths[slot_].exchange(nullptr);
}

}  // namespace files
