#include "report/filling/ParsedTemplate.h"

#include "report/rtf/DocumentInfo.h"
#include "report/rtf/PageMargins.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace reportdoc {

ParsedTemplate::ParsedTemplate(const QTextDocument& loaded)
    : pageMargins_(rtf::storedPageMargins(loaded)), info_(rtf::documentInfo(loaded)),
      defaultFont_(loaded.defaultFont())
{
    paragraphs_.reserve(static_cast<size_t>(loaded.blockCount()));
    for (QTextBlock block = loaded.begin(); block.isValid(); block = block.next()) {
        Paragraph& paragraph = paragraphs_.emplace_back();
        paragraph.format = block.blockFormat();
        paragraph.markFormat = block.charFormat();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            paragraph.runs.push_back({piece.text(), piece.charFormat()});
        }
    }
}

void ParsedTemplate::writeInto(QTextDocument& document) const
{
    document.clear();
    rtf::clearPageMargins(document);
    // The template's default font, not the system's, so that the report
    // names the same fonts on every system.
    document.setDefaultFont(defaultFont_);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& paragraph : paragraphs_) {
        if (first) {
            cursor.setBlockFormat(paragraph.format);
            cursor.setBlockCharFormat(paragraph.markFormat);
            first = false;
        } else {
            cursor.insertBlock(paragraph.format, paragraph.markFormat);
        }
        for (const Run& run : paragraph.runs)
            cursor.insertText(run.text, run.format);
    }
    cursor.endEditBlock();
    if (pageMargins_)
        rtf::setPageMargins(document, *pageMargins_);
    rtf::setDocumentInfo(document, info_);
    document.setModified(false);
}

}  // namespace reportdoc
