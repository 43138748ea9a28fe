#pragma once

#include "report/print/PdfMetadata.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// What a PDF file written by Qt's PDF engine says about itself in its
// document information dictionary, where viewers and file managers look for
// it. Qt writes the title and the creator there and has no author or subject
// to give, so the program appends an update to the finished file: a new
// version of the dictionary with the organisation as the author and the
// object as the subject, and, where the file's XMP packet does not say them
// yet, a new version of the packet that does, as PDF/A wants the two to
// agree. The file's own bytes stay as they are; the update follows them, as
// PDF's incremental updates do.
namespace reportpage {

// The beginning and the end of a PDF file, which is all the update needs
// to know of it: Qt writes the information dictionary and the XMP packet
// first and the trailer last.
struct PdfEnds {
    QByteArray head;
    QByteArray tail;
    qint64 size = 0;  // the whole file's, in bytes

    static constexpr qint64 kHeadBytes = 64 * 1024;
    static constexpr qint64 kTailBytes = 4 * 1024;
};

// Whether the update gives the XMP packet the author and the subject too:
// the program's own packet (preparePdfA) has them already, the one Qt's
// printer writes has not.
enum class XmpPacket { Kept, Described };

// The bytes to append to the file `ends` are of, or none when `metadata`
// has neither an author nor a subject (the file then says all it can) or
// the file is not laid out as Qt writes it.
QByteArray documentInfoUpdate(const PdfEnds& ends, const PdfMetadata& metadata, XmpPacket xmp);

// Appends the update to the PDF file at `path` (a print to a PDF file
// through the printer), with its XMP packet described. Throws PrintError,
// naming the file, when it cannot be read or written.
void describePdfFile(const QString& path, const PdfMetadata& metadata);

// A device a PDF is written through to `target`, which keeps the ends of
// what passes (PdfEnds) so that the update can follow it.
class PdfRecorder final : public QIODevice {
public:
    explicit PdfRecorder(QIODevice& target);

    const PdfEnds& ends() const { return ends_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
    PdfEnds ends_;
};

}  // namespace reportpage
