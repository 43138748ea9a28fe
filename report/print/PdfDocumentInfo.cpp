/*
 * Builds the bytes that, appended to a finished PDF, give it an author and a subject.
 * documentInfoUpdate() finds the last trailer in the file's tail, follows its /Info number to the
 * dictionary in the head, and writes the extended object, a cross-reference section and a new
 * trailer; without a readable trailer or dictionary it yields nothing. It sees only the file's two
 * ends and its size, which describePdfFile() reads from disk and PdfRecorder gathers during
 * writing. Offsets are counted from that size, so the bytes must go exactly at the file's end.
 */
#include "report/print/PdfDocumentInfo.h"

#include "report/print/PrintError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace reportpage {

namespace {

// A PDF text string: UTF-16BE after its byte order mark, written in hex, so
// that no byte of it needs escaping.
QByteArray pdfText(const QString& text)
{
    QByteArray hex = "<FEFF";
    // Each UTF-16 unit becomes four digits, padded with zeros: "Ab" gives <FEFF00410062>. A
    // character beyond 16 bits is already two units in the QString, as UTF-16BE needs.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// What the update takes from the file's last trailer.
struct Trailer {
    QByteArray size;
    QByteArray root;
    int info = 0;
    QByteArray id;
    QByteArray startXref;
};

std::optional<Trailer> lastTrailer(const QByteArray& tail)
{
    // A file that was updated before has several trailers, and the last one is in force.
    const qsizetype at = tail.lastIndexOf("trailer");
    if (at < 0)
        return std::nullopt;
    const QString text = QString::fromLatin1(tail.mid(at));
    const auto find = [&text](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(text).captured(1).toLatin1();
    };
    Trailer trailer;
    trailer.size = find(R"(/Size\s+(\d+))");
    trailer.root = find(R"(/Root\s+(\d+\s+\d+\s+R))");
    // Only generation 0 matches, the one objectBody() looks for. A missing entry is captured as
    // empty text, which toInt() turns into 0, and the test below rejects it. /ID alone may be
    // missing.
    trailer.info = find(R"(/Info\s+(\d+)\s+0\s+R)").toInt();
    trailer.id = find(R"((/ID\s*\[[^\]]*\]))");
    trailer.startXref = find(R"(startxref\s+(\d+))");
    if (trailer.size.isEmpty() || trailer.root.isEmpty() || trailer.info <= 0 ||
        trailer.startXref.isEmpty())
        return std::nullopt;
    return trailer;
}

// The bytes of object `number` (generation 0) in `head`, from its "obj" to
// its "endobj", both left out.
std::optional<QByteArray> objectBody(const QByteArray& head, int number)
{
    const QByteArray opening = QByteArray::number(number) + " 0 obj";
    // The line break before the number keeps object 2 from being found inside "12 0 obj"; only at
    // the very start of the file is there none to look for.
    qsizetype at = head.startsWith(opening) ? 0 : head.indexOf("\n" + opening);
    if (at < 0)
        return std::nullopt;
    at = head.indexOf("obj", at) + 3;
    const qsizetype end = head.indexOf("endobj", at);
    if (end < 0)
        return std::nullopt;
    return head.mid(at, end - at);
}

// The information dictionary with the author and the subject that it does
// not give yet.
std::optional<QByteArray> describedInfo(const QByteArray& body, const PdfMetadata& metadata)
{
    // The last ">>" closes the outer dictionary, so entries put before it belong to that
    // dictionary even when it holds nested ones.
    const qsizetype close = body.lastIndexOf(">>");
    if (close < 0 || !body.contains("<<"))
        return std::nullopt;
    QByteArray added;
    if (!metadata.author.isEmpty() && !body.contains("/Author"))
        added += "/Author " + pdfText(metadata.author) + "\n";
    if (!metadata.subject.isEmpty() && !body.contains("/Subject"))
        added += "/Subject " + pdfText(metadata.subject) + "\n";
    // With nothing to add there is no new dictionary, and documentInfoUpdate() then leaves the XMP
    // packet alone too.
    if (added.isEmpty())
        return std::nullopt;
    QByteArray described = body;
    described.insert(close, added);
    return described;
}

// The XMP metadata stream's object: its number, and its packet.
struct XmpObject {
    int number = 0;
    QByteArray packet;
};

std::optional<XmpObject> xmpObject(const QByteArray& head)
{
    static const QRegularExpression metadata(
        QStringLiteral(R"((\d+) 0 obj\s*<<\s*/Type\s*/Metadata\s*/Subtype\s*/XML)"));
    const QRegularExpressionMatch match = metadata.match(QString::fromLatin1(head));
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    const std::optional<QByteArray> body = objectBody(head, number);
    if (!body)
        return std::nullopt;
    const qsizetype begin = body->indexOf("stream\n");
    const qsizetype end = body->lastIndexOf("\nendstream");
    if (begin < 0 || end < begin)
        return std::nullopt;
    // sizeof counts the terminating zero, hence the 1 taken off. The line breaks next to both
    // keywords stay out of the packet, and metadataStream() puts them back.
    const qsizetype start = begin + qsizetype(sizeof("stream\n") - 1);
    return XmpObject{number, body->mid(start, end - start)};
}

// The packet with the author as dc:creator and the subject as
// dc:description, where it does not say them yet, in a description of their
// own.
QByteArray describedPacket(const QByteArray& packet, const PdfMetadata& metadata)
{
    QString added;
    if (!metadata.author.isEmpty() && !packet.contains("<dc:creator"))
        added += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>")
                     .arg(metadata.author.toHtmlEscaped());
    if (!metadata.subject.isEmpty() && !packet.contains("<dc:description"))
        added += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1"
                                "</rdf:li></rdf:Alt></dc:description>")
                     .arg(metadata.subject.toHtmlEscaped());
    const qsizetype end = packet.lastIndexOf("</rdf:RDF>");
    if (added.isEmpty() || end < 0)
        return packet;
    QByteArray described = packet;
    // The new description declares the dc prefix itself, so it does not depend on where the packet
    // declares it.
    described.insert(end, (QStringLiteral("<rdf:Description rdf:about=\"\" "
                                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
                           added + QStringLiteral("</rdf:Description>\n"))
                              .toUtf8());
    return described;
}

QByteArray metadataStream(const QByteArray& packet)
{
    // /Length counts the packet's bytes alone, without the line break before "endstream". The
    // packet is written unfiltered.
    return "\n<<\n/Type /Metadata /Subtype /XML\n/Length " + QByteArray::number(packet.size()) +
           "\n>>\nstream\n" + packet + "\nendstream\n";
}

}  // namespace

QByteArray documentInfoUpdate(const PdfEnds& ends, const PdfMetadata& metadata, XmpPacket xmp)
{
    const std::optional<Trailer> trailer = lastTrailer(ends.tail);
    if (!trailer)
        return {};
    const std::optional<QByteArray> info = objectBody(ends.head, trailer->info);
    const std::optional<QByteArray> described = info ? describedInfo(*info, metadata) : std::nullopt;
    if (!described)
        return {};

    // The objects' new versions, by their numbers.
    std::map<int, QByteArray> objects{{trailer->info, *described}};
    // When no packet is found in the head, the dictionary is still updated on its own.
    if (xmp == XmpPacket::Described) {
        if (const std::optional<XmpObject> packet = xmpObject(ends.head))
            objects.emplace(packet->number, metadataStream(describedPacket(packet->packet, metadata)));
    }
    QByteArray update;
    std::map<int, qint64> offsets;
    for (const auto& [number, body] : objects) {
        // An offset is the file's size plus what the update holds so far: after a file of 1000
        // bytes the first object lies at 1000, and if it takes 200 bytes the second lies at 1200.
        offsets[number] = ends.size + update.size();
        update += QByteArray::number(number) + " 0 obj" + body + "endobj\n";
    }
    const qint64 xref = ends.size + update.size();
    update += "xref\n";
    for (const auto& [number, offset] : offsets) {
        // Each object has a subsection of its own, since the numbers need not be adjacent. An
        // entry must be exactly 20 bytes, so the space before its line break is part of the
        // format.
        update += QByteArray::number(number) + " 1\n" +
                  QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // /Size is kept because no new object number is used. /Prev leads to the former
    // cross-reference section, through which readers find the objects left unchanged.
    update += "trailer\n<<\n/Size " + trailer->size + "\n/Info " +
              QByteArray::number(trailer->info) + " 0 R\n/Root " + trailer->root + "\n/Prev " +
              trailer->startXref + "\n";
    if (!trailer->id.isEmpty())
        update += trailer->id + "\n";
    update += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

void describePdfFile(const QString& path, const PdfMetadata& metadata)
{
    const auto fail = [&path](const QString& reason) {
        throw PrintError(QStringLiteral("Не удалось записать сведения о документе в файл «%1»: %2")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString());
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    PdfEnds ends;
    ends.size = file.size();
    ends.head = file.read(PdfEnds::kHeadBytes);
    // A file shorter than the tail is read from its start, and head and tail then overlap.
    if (!file.seek(std::max<qint64>(0, ends.size - PdfEnds::kTailBytes)))
        fail(file.errorString());
    ends.tail = file.readAll();
    file.close();
    const QByteArray update = documentInfoUpdate(ends, metadata, XmpPacket::Described);
    if (update.isEmpty())
        return;
    // Append keeps the existing content, which WriteOnly alone would truncate. The flush brings
    // out errors that buffering would otherwise hide until the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(update) != update.size() || !file.flush())
        fail(file.errorString());
}

// The recorder opens itself, but `target` must already be open for writing and must outlive it.
PdfRecorder::PdfRecorder(QIODevice& target) : target_(target)
{
    open(QIODevice::WriteOnly);
}

qint64 PdfRecorder::readData(char*, qint64) { return -1; }

qint64 PdfRecorder::writeData(const char* data, qint64 size)
{
    // The target goes first, so that only bytes it accepted are recorded, even after a partial
    // write.
    const qint64 written = target_.write(data, size);
    if (written <= 0)
        return written;
    const qint64 headRoom = PdfEnds::kHeadBytes - ends_.head.size();
    if (headRoom > 0)
        ends_.head.append(data, std::min(written, headRoom));
    // Of a large write only the end matters: 10000 bytes add the last 4096, starting at 5904.
    // Small writes are added whole, and the oldest bytes beyond the limit are then dropped.
    ends_.tail.append(data + std::max<qint64>(0, written - PdfEnds::kTailBytes),
                      std::min(written, PdfEnds::kTailBytes));
    if (ends_.tail.size() > PdfEnds::kTailBytes)
        ends_.tail.remove(0, ends_.tail.size() - PdfEnds::kTailBytes);
    ends_.size += written;
    return written;
}

}  // namespace reportpage
