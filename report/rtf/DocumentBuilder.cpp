#include "report/rtf/DocumentBuilder.h"

#include "report/rtf/DocumentPictures.h"
#include "report/rtf/RtfError.h"

#include <QTextDocument>

#include <algorithm>

namespace rtf {

namespace {

// Characters that QTextCursor::insertText would turn into document
// structure (new blocks, frame boundaries) or that are no text: C0 controls
// but the tab, the paragraph separator, Qt's frame marks and the object
// replacement character. A paragraph is made only by a paragraph mark.
bool isStructural(char16_t u)
{
    return (u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC;
}

QString withoutStructuralCharacters(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (!isStructural(c.unicode()))
            clean.append(c);
    }
    return clean;
}

}  // namespace

// The whole read is one edit block: outside one, each insertion through a
// cursor makes the document create its layout and lay the text out anew.
// The cursor of an empty document is already at its end; moving it there
// would create the layout as well.
DocumentBuilder::DocumentBuilder(QTextDocument& document, qsizetype maxParagraphs)
    : cursor_(&document), maxParagraphs_(maxParagraphs)
{
    cursor_.beginEditBlock();
}

void DocumentBuilder::setDefaultFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    QTextDocument& document = *cursor_.document();
    QFont font = document.defaultFont();
    font.setFamilies({family});
    document.setDefaultFont(font);
}

DocumentBuilder::~DocumentBuilder()
{
    cursor_.endEditBlock();
}

void DocumentBuilder::appendText(const QString& text, const QTextCharFormat& format)
{
    if (std::ranges::any_of(text, [](QChar c) { return isStructural(c.unicode()); }))
        return appendText(withoutStructuralCharacters(text), format);
    if (text.isEmpty())
        return;
    flushCellSeparators(format);
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().text += text;
    else
        runs_.push_back({text, format});
}

void DocumentBuilder::appendCharacter(QChar character, const QTextCharFormat& format)
{
    // The common case, one more character of the current run, without
    // building a string for it.
    if (!runs_.empty() && pendingCellSeparators_ == 0 && !isStructural(character.unicode()) &&
        runs_.back().format == format) {
        runs_.back().text += character;
        return;
    }
    appendText(QString(character), format);
}

void DocumentBuilder::appendPicture(const QImage& image, QSizeF size,
                                    const QTextCharFormat& format)
{
    flushCellSeparators(format);
    QTextCharFormat picture = format;
    picture.merge(addPicture(*cursor_.document(), image, size));
    // A run of its own: text is never merged into it, since no text format
    // names an image.
    runs_.push_back({QString(QChar::ObjectReplacementCharacter), picture});
}

void DocumentBuilder::endCell()
{
    ++pendingCellSeparators_;
}

void DocumentBuilder::flushCellSeparators(const QTextCharFormat& format)
{
    if (pendingCellSeparators_ == 0)
        return;
    const int count = pendingCellSeparators_;
    pendingCellSeparators_ = 0;
    appendText(QString(count, QLatin1Char('\t')), format);
}

void DocumentBuilder::endParagraph(const QTextBlockFormat& format,
                                   const QTextCharFormat& markFormat)
{
    if (++paragraphs_ > maxParagraphs_)
        throw ReadError(ReadFailure::TooManyParagraphs, maxParagraphs_);
    pendingCellSeparators_ = 0;
    if (firstBlockUsed_) {
        cursor_.insertBlock(format, markFormat);
    } else {
        cursor_.setBlockFormat(format);
        cursor_.setBlockCharFormat(markFormat);
        firstBlockUsed_ = true;
    }
    for (const Run& run : runs_)
        cursor_.insertText(run.text, run.format);
    runs_.clear();
}

void DocumentBuilder::finish(const QTextBlockFormat& format, const QTextCharFormat& markFormat)
{
    if (paragraphHasText())
        endParagraph(format, markFormat);
}

}  // namespace rtf
