#pragma once

#include "files/AtomicOutputFile.h"

#include <QIODevice>

#include <optional>

// A QIODevice writing into an output file (files/AtomicOutputFile.h), so that
// Qt's writers (the PDF writer, the RTF writer) put a report file where every
// output goes and as every output is put there: through a link, straight
// into a pipe or a device, or in place of the old file only when complete.
// The first write that fails is kept, with the file's name and the reason in
// Russian; the device takes nothing after it.
class OutputFileDevice : public QIODevice {
public:
    explicit OutputFileDevice(files::AtomicOutputFile& file);  // open for writing

    bool isSequential() const override { return true; }
    // Throws the files::WriteError of the write that failed, if one did.
    void throwIfFailed() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    files::AtomicOutputFile& file_;
    std::optional<files::WriteError> failure_;
};
