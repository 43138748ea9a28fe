#pragma once

#include "report/rtf/DocumentInfo.h"

#include <QFont>
#include <QMarginsF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <optional>
#include <vector>

class QTextDocument;

namespace reportdoc {

// A loaded template kept as its paragraphs, each with its formats and its
// runs of text of one format, so that it can be written into a document
// again without the file being read or parsed. Writing it replays the
// cursor steps the RTF reader takes (see rtf::DocumentBuilder), which gives
// the document the reader gave. The reader makes no tables, frames or
// images (a table row is one paragraph), so paragraphs and runs are all of
// it. Qt's own copy of a document (QTextDocumentFragment, clone) gives the
// same but costs several times as much.
class ParsedTemplate {
public:
    ParsedTemplate() = default;
    // The paragraphs, page margins and information of a document the RTF
    // reader loaded.
    explicit ParsedTemplate(const QTextDocument& loaded);

    // Replaces the content of `document` with the template, as the reader
    // would have loaded it. Undo history is not touched: the caller decides.
    void writeInto(QTextDocument& document) const;

private:
    struct Run {
        QString text;
        QTextCharFormat format;
    };
    struct Paragraph {
        QTextBlockFormat format;
        QTextCharFormat markFormat;
        std::vector<Run> runs;
    };

    std::vector<Paragraph> paragraphs_;
    std::optional<QMarginsF> pageMargins_;  // see PageMargins.h
    rtf::DocumentInfo info_;
    QFont defaultFont_;
};

}  // namespace reportdoc
