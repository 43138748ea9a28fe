#pragma once

#include <minizip/unzip.h>

#include <cstddef>
#include <optional>
#include <string>

namespace spreadsheet {

// The zip container of a workbook, one entry open at a time. The entries
// are read piece by piece, so reading takes the same memory whatever their
// size; their damage is told as PartError (Kind::Damaged).
class Archive {
public:
    // Opens the file at `path`, which must be a zip file (openWorkbook
    // checks); opened() tells whether it could be.
    explicit Archive(const std::string& path);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    bool opened() const { return zip_ != nullptr; }
    bool has(const std::string& entry);
    // True when the entry is encrypted (a zip file made with a password).
    bool encrypted(const std::string& entry);

    // Opens `entry` for read(); false when there is no such entry.
    bool open(const std::string& entry);
    // The next bytes of the open entry, at most `size`; 0 at its end, when
    // the entry's checksum has been checked and the entry closed.
    size_t read(char* into, size_t size);
    const std::string& openEntry() const { return entry_; }

    // A small entry's first bytes, at most `limit`; nothing without it.
    std::optional<std::string> head(const std::string& entry, size_t limit);

private:
    void closeEntry();

    unzFile zip_;
    std::string entry_;  // the open entry; empty when none is
};

}  // namespace spreadsheet
