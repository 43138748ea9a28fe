/*
 * Reads the entries of a zip file through minizip, which keeps a current entry and one open entry
 * inside its handle. entry_ mirrors the open one and is empty when none is. open() is followed by
 * read() until it returns 0, at which point the entry has closed itself; opening another entry or
 * calling head() drops the one in progress.
 */
#include "spreadsheet/WorkbookArchive.h"

#include "spreadsheet/WorkbookErrors.h"
#include "text/Quoted.h"

#include <algorithm>
#include <climits>

namespace spreadsheet {

namespace {

PartError damagedEntry(const std::string& entry, const std::string& what)
{
    return PartError(PartError::Kind::Damaged, "часть " + text::quoted(entry) + " " + what);
}

}  // namespace

Archive::Archive(const std::string& path) : zip_(unzOpen64(path.c_str())) {}

Archive::~Archive()
{
    if (!entry_.empty())
        unzCloseCurrentFile(zip_);
    if (zip_)
        unzClose(zip_);
}

bool Archive::has(const std::string& entry)
{
    // The 2 asks minizip to ignore case in the name. Success also makes the entry the current one,
    // which encrypted(), open() and head() depend on.
    return unzLocateFile(zip_, entry.c_str(), 2) == UNZ_OK;
}

bool Archive::encrypted(const std::string& entry)
{
    unz_file_info64 info{};
    // has() must come first, as it selects the entry the information is about. Bit 0 of a zip
    // entry's flags marks encryption.
    return has(entry) &&
           unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
           (info.flag & 1) != 0;
}

bool Archive::open(const std::string& entry)
{
    if (!entry_.empty())
        closeEntry();
    if (!has(entry))
        return false;
    if (unzOpenCurrentFile(zip_) != UNZ_OK)
        throw damagedEntry(entry, "не открывается");
    entry_ = entry;
    return true;
}

size_t Archive::read(char* into, size_t size)
{
    if (entry_.empty())
        return 0;
    // minizip returns the count as an int, so a request is held to INT_MAX.
    const int read = unzReadCurrentFile(zip_, into, static_cast<unsigned>(std::min<size_t>(size, INT_MAX)));
    if (read < 0) {
        // Copied because closeEntry() clears entry_ before the message is built.
        const std::string entry = entry_;
        closeEntry();
        throw damagedEntry(entry, "не распаковывается");
    }
    if (read == 0) {
        // Closing checks the CRC of an entry read to its end.
        const std::string entry = entry_;
        // Cleared before the result is known, so that the destructor does not close the entry
        // again after a checksum error.
        entry_.clear();
        if (unzCloseCurrentFile(zip_) != UNZ_OK)
            throw damagedEntry(entry, "не сходится с контрольной суммой");
    }
    return static_cast<size_t>(read);
}

void Archive::closeEntry()
{
    unzCloseCurrentFile(zip_);
    entry_.clear();
}

std::optional<std::string> Archive::head(const std::string& entry, size_t limit)
{
    if (!entry_.empty())
        closeEntry();
    if (!has(entry) || unzOpenCurrentFile(zip_) != UNZ_OK)
        return std::nullopt;
    std::string bytes(limit, '\0');
    // A failed read gives an empty text, not nothing. The result of closing is ignored, since the
    // entry may not have been read to its end.
    const int read = unzReadCurrentFile(zip_, bytes.data(), static_cast<unsigned>(limit));
    unzCloseCurrentFile(zip_);
    bytes.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return bytes;
}

}  // namespace spreadsheet
