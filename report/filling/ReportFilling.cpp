#include "report/filling/ReportFilling.h"

#include "report/filling/LineEditing.h"
#include "report/filling/ReportInsertions.h"
#include "report/filling/ReportSubject.h"

#include <QTextDocument>

namespace reportdoc {

namespace {

constexpr int kFirstSectionLine = 43;
constexpr int kLastSectionLine = 164;

void insertAll(QTextDocument& document, const QList<Insertion>& insertions)
{
    for (const Insertion& insertion : insertions)
        InsertTextAt(document, insertion.line, insertion.column, insertion.text);
}

}  // namespace

void KeepZoneSection(QTextDocument& document, int sectionLine, int sectionLength)
{
    // From the bottom up, so that the lines still to be deleted keep their numbers.
    for (int line = kLastSectionLine; line >= sectionLine + sectionLength + 1; --line)
        deleteLine(document, line);
    for (int line = sectionLine - 2; line >= kFirstSectionLine; --line)
        deleteLine(document, line);
}

void fillReport(QTextDocument& document, const ReportInputs& source)
{
    calc::ReportValueTexts values;
    values.FormatReportValues(source.flotationCase, source.inputTexts);
    insertAll(document, headInsertions(values, source));
    KeepZoneSection(document, source.flotationCase.reportSectionLine, source.flotationCase.reportSectionLength);
    insertAll(document, zoneInsertions(source.flotationCase.waterZone, values));
    insertAll(document, verdictInsertions(source.flotationCase, values));
    // Last, since it adds lines that the places above do not count.
    nameReportSubject(document, source.objectName, source.wellName);
}

}  // namespace reportdoc
