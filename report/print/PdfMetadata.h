#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;
class QPdfWriter;

// PDF/A-1b, the archival PDF that documentation is filed in: everything it
// needs, fonts included, inside the file, no transparency, and an XMP packet
// that identifies the file as PDF/A and says what it is.
namespace reportpage {

// What a report's PDF file says about itself: its title, its author (the
// organisation that issues it) and its subject.
struct PdfMetadata {
    QString title;
    QString author;
    QString subject;
};

// The program the files name as their creator.
inline const QString kPdfCreator = QStringLiteral("Проверка колодца на всплытие");

// The XMP packet of a PDF/A-1b file: the identification (part 1, conformance
// B), `metadata` (the author and the subject only when given), `creator` as
// the creating tool, Qt as the producer and `created` as the date of
// creation and change. PDF/A wants the packet to repeat what the document
// information dictionary says, and Qt's PDF writer puts exactly the title,
// the creator, Qt and the date there.
QByteArray pdfaXmp(const PdfMetadata& metadata, const QString& creator, const QDateTime& created);

// Makes `writer` write PDF/A-1b with `metadata`, created by kPdfCreator.
// Qt dates the file's information dictionary when painting begins, to the
// second, and the packet must say the same: call this just before painting
// begins. It may wait a fraction of a second, so that the second it takes
// does not end in between.
void preparePdfA(QPdfWriter& writer, const PdfMetadata& metadata);

}  // namespace reportpage
