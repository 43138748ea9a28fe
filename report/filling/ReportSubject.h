#pragma once

class QString;
class QTextDocument;

namespace reportdoc {

// Names what a report is about under its title, the template's first line:
// «Объект: …» and «Колодец: …», each centred on a line of its own in the
// report's body text. A name that is empty gives no line, so a report of
// neither is the template's head as it was.
void nameReportSubject(QTextDocument& document, const QString& objectName,
                       const QString& wellName);

}  // namespace reportdoc
