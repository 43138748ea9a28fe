#include "cli/LineReportFile.h"

#include "cli/AtomicOutputFile.h"
#include "cli/BatchOptions.h"
#include "cli/ReportDocuments.h"
#include "lists/RowSummary.h"
#include "report/filling/ReportBuild.h"
#include "report/print/ReportPdf.h"
#include "report/print/TQRep.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>
#include <QTextDocument>

#include <cstdio>

namespace cli {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// What the report of a computed row is built from; none for a row that
// could not be computed.
std::optional<ReportInputs> rowReportInputs(const lists::Row& row, long line,
                                            const lists::RowResult& result)
{
    RowInputs inputs;
    if (!result.computed || lists::windowInputs(row, line, inputs))
        return std::nullopt;
    return reportInputsOf(result.record, inputs);
}

}  // namespace

linereport::LineReportContents lineReportContents(const lists::WellList& list, const QString& source)
{
    linereport::LineReportContents contents;
    contents.source = source;
    for (const lists::SummaryHeader& header : lists::kSummaryHeaders) {
        contents.headers << text(std::string(header.full));
        contents.widthPercents << header.widthPercent;
    }
    contents.wells.reserve(list.rowCount());
    for (size_t r = 0; r < list.rowCount(); ++r) {
        const long line = static_cast<long>(r) + 2;  // the header is line 1
        const lists::RowResult result = lists::evaluateRow(list.row(r), line, true);
        linereport::LineWell& well = contents.wells.emplace_back();
        well.name = text(list.cell(r, lists::Column::Name));
        for (const std::string& cell : lists::summarizeRow(list.row(r), result))
            well.summary << text(cell);
        well.failing = lists::rowFails(result);
        well.report = rowReportInputs(list.row(r), line, result);
        well.problem = text(result.message);
    }
    return contents;
}

void writeLineReport(const lists::WellList& list, const std::string& source, const std::string& path)
{
    QTextDocument document;
    linereport::buildLineReport(document, lineReportContents(list, text(source)),
                                reportdoc::findReportTemplate());
    QByteArray bytes;
    if (isPdfPath(path)) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        writeReportPdf(TQRep(), document, buffer);
    } else {
        bytes = rtf::writeDocument(document);
    }
    AtomicOutputFile file(path);
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file.stream()) !=
        static_cast<size_t>(bytes.size()))
        throw std::runtime_error("не удалось записать файл «" + path + "»");
    file.commit();
}

}  // namespace cli
