#include "report/print/PdfMetadata.h"

#include <QDateTime>
#include <QPdfWriter>
#include <QThread>

#include <cstdlib>

namespace reportpage {

namespace {

// Painting begins within microseconds of preparePdfA; a second that has less
// than this left is waited out.
constexpr int kSecondLeftMs = 200;

// The date as XMP writes it: local time to the second with its offset from
// UTC, the same moment and zone as Qt's "D:YYYYMMDDHHmmSS+HH'mm'".
QString xmpDate(const QDateTime& time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    const QString zone = offset == 0 ? QStringLiteral("Z")
                                     : QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+',
                                                         minutes / 60, minutes % 60);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + zone;
}

QString alternative(const char* property, const QString& text)
{
    return QStringLiteral("<%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></%1>")
        .arg(QLatin1String(property), text.toHtmlEscaped());
}

}  // namespace

QByteArray pdfaXmp(const PdfMetadata& metadata, const QString& creator, const QDateTime& created)
{
    QString dublinCore = QStringLiteral("<dc:format>application/pdf</dc:format>") +
                         alternative("dc:title", metadata.title);
    if (!metadata.author.isEmpty())
        dublinCore += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>")
                          .arg(metadata.author.toHtmlEscaped());
    if (!metadata.subject.isEmpty())
        dublinCore += alternative("dc:description", metadata.subject);
    const QString date = xmpDate(created);
    const QString packet = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1"
        "</rdf:Description>\n"
        "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
        "<xmp:CreatorTool>%2</xmp:CreatorTool><xmp:CreateDate>%3</xmp:CreateDate>"
        "<xmp:ModifyDate>%3</xmp:ModifyDate></rdf:Description>\n"
        "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">"
        "<pdf:Producer>%4</pdf:Producer></rdf:Description>\n"
        "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">"
        "<pdfaid:part>1</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    return packet
        .arg(dublinCore, creator.toHtmlEscaped(), date,
             QStringLiteral("Qt %1").arg(QLatin1String(qVersion())).toHtmlEscaped())
        .toUtf8();
}

void preparePdfA(QPdfWriter& writer, const PdfMetadata& metadata)
{
    QDateTime now = QDateTime::currentDateTime();
    const int left = 1000 - now.time().msec();
    if (left < kSecondLeftMs) {
        QThread::msleep(static_cast<unsigned long>(left));
        now = QDateTime::currentDateTime();
    }
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setTitle(metadata.title);
    writer.setCreator(kPdfCreator);
    writer.setDocumentXmpMetadata(pdfaXmp(metadata, kPdfCreator, now));
}

}  // namespace reportpage
