#include "report/filling/ReportSubject.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace reportdoc {

void nameReportSubject(QTextDocument& document, const QString& objectName,
                       const QString& wellName)
{
    if (objectName.isEmpty() && wellName.isEmpty())
        return;
    // The report's body text: the format its last paragraph is written in.
    QTextCursor end(document.lastBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    const QTextCharFormat body = end.charFormat();

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor cursor(document.firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    for (const auto& [label, name] : {std::pair{QStringLiteral("Объект: "), objectName},
                                      std::pair{QStringLiteral("Колодец: "), wellName}}) {
        if (name.isEmpty())
            continue;
        cursor.insertBlock(centred, body);
        cursor.insertText(label + name, body);
    }
}

}  // namespace reportdoc
