#pragma once

#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <vector>

class QImage;
class QTextDocument;

namespace rtf {

// Writes the reader's text into a QTextDocument paragraph by paragraph.
// A paragraph's text is gathered in runs of one format and inserted when
// the paragraph ends, together with its block format: RTF lets paragraph
// properties come anywhere before the paragraph mark, and inserting a
// finished block costs the document far less than changing one. One ended
// paragraph is one block.
class DocumentBuilder {
public:
    // `document` must be empty; it is written through a cursor at its end.
    // Ending more than `maxParagraphs` paragraphs throws
    // ReadError(TooManyParagraphs).
    DocumentBuilder(QTextDocument& document, qsizetype maxParagraphs);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    void appendText(const QString& text, const QTextCharFormat& format);
    void appendCharacter(QChar character, const QTextCharFormat& format);

    // Adds `image` to the document (DocumentPictures.h) and shows it here,
    // `size` large in document units, in `format` otherwise.
    void appendPicture(const QImage& image, QSizeF size, const QTextCharFormat& format);

    // The document's default font takes the family the RTF names as its
    // default (\deff), so that writing the document again names the same
    // default font, whatever the system's own.
    void setDefaultFamily(const QString& family);

    // A table cell ended; cells of one row are separated by tabs.
    void endCell();

    // Ends the current paragraph, empty or not. `markFormat` is the format
    // of the paragraph mark, which sets the height of an empty line.
    void endParagraph(const QTextBlockFormat& format, const QTextCharFormat& markFormat);

    // Whether the current paragraph holds text yet.
    bool paragraphHasText() const { return !runs_.empty(); }

    // Ends the last paragraph if text follows the last paragraph mark.
    void finish(const QTextBlockFormat& format, const QTextCharFormat& markFormat);

private:
    struct Run {
        QString text;
        QTextCharFormat format;
    };

    void flushCellSeparators(const QTextCharFormat& format);

    QTextCursor cursor_;
    std::vector<Run> runs_;
    const qsizetype maxParagraphs_;
    qsizetype paragraphs_ = 0;
    int pendingCellSeparators_ = 0;
    bool firstBlockUsed_ = false;
};

}  // namespace rtf
