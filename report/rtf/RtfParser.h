#pragma once

#include "report/rtf/CodePageDecoder.h"
#include "report/rtf/DocumentBuilder.h"
#include "report/rtf/DocumentInfo.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfTokenizer.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <map>
#include <optional>
#include <vector>

class QTextDocument;

namespace rtf::detail {

// Where the text of a group goes.
enum class Destination {
    Body,        // the document's text
    FontTable,   // \fonttbl: font names
    ColorTable,  // \colortbl: colour entries
    Picture,     // \pict: the picture's data in hexadecimal
    Info,        // \info: the document's information, no text of its own
    InfoEntry,   // \title, \subject, \author, \company within \info
    Skip,        // a destination the reader does not show
};

// A \pict group being read. Only PNG and JPEG data is kept; other kinds
// (metafiles, bitmaps) are passed over.
struct PictureData {
    enum class Kind { Other, Png, Jpeg };
    Kind kind = Kind::Other;
    int goalWidth = 0;   // \picwgoal, twips; 0: none
    int goalHeight = 0;  // \pichgoal
    int scaleX = 100;    // \picscalex, per cent
    int scaleY = 100;
    QByteArray bytes;
    int highNibble = -1;   // the first digit of a byte whose second is to come
    bool dropped = false;  // broken or past the limit: not shown
};

// The properties a group inherits from its parent and restores on its end.
struct GroupState {
    Destination destination = Destination::Body;
    QTextCharFormat charFormat;
    QTextBlockFormat blockFormat;
    int fontIndex = -1;     // -1: no \f yet
    int fontCodePage = 0;   // 0: the document's code page
    int unicodeSkip = 1;    // \ucN: bytes of fallback after each \uN
    bool inTable = false;   // \intbl: paragraph marks stay inside the row
    int lineSpacing = 0;    // \slN in twips; 0 single, negative exactly
    bool lineMultiple = false;  // \slmult1: \sl counts 240ths of a line
    QString DocumentInfo::*infoEntry = nullptr;  // what an InfoEntry's text is
};

struct FontEntry {
    QString name;
    int codePage = 0;
};

// Reads one RTF stream into a document. The control words it understands
// are listed, with their handlers, in ControlWords.cpp; every handler takes
// the word's parameter or the table's default. All state belongs to one
// parser object, which reads once.
class Parser {
public:
    static constexpr int kMaxNesting = 512;
    // The largest picture side in pixels; pictures beyond it are left out,
    // the text is read.
    static constexpr int kMaxPictureSide = 10000;

    Parser(QByteArrayView input, QTextDocument& document, const ReadLimits& limits);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Throws ReadError (NestingTooDeep, or a limit passed); tolerates
    // everything else.
    void run();

    // Page margins in millimetres when the document gave them.
    std::optional<QMarginsF> pageMargins() const { return pageMargins_; }
    // The document's information, blanks around each text dropped.
    DocumentInfo documentInfo() const;

    // Control word handlers (see ControlWords.cpp).
    void setDocumentCodePage(int codePage);
    void setDefaultFont(int index) { defaultFont_ = index; }
    void setUnicodeSkip(int count);
    void unicodeCharacter(int value);
    void beginFontTable(int);
    void beginColorTable(int);
    void skipDestination(int);
    void beginInfo(int);
    // \title, \subject...: an entry of the information group.
    template <QString DocumentInfo::*entry>
    void beginInfoEntry(int)
    {
        if (state().destination != Destination::Info)
            return skipDestination(0);
        state().destination = Destination::InfoEntry;
        state().infoEntry = entry;
    }
    void showPictureGroup(int);
    void beginPicture(int);
    void setPictureKind(int kind);
    // \picwgoal, \picscalex...: a number of the picture being read.
    template <int PictureData::*number>
    void setPictureNumber(int value)
    {
        if (state().destination == Destination::Picture)
            (*picture_).*number = value;
    }
    void selectFont(int index);
    void setFontCharset(int charset);
    void setFontCodePage(int codePage);
    void setRed(int value) { colorComponent(0, value); }
    void setGreen(int value) { colorComponent(1, value); }
    void setBlue(int value) { colorComponent(2, value); }
    void plain(int);
    void setBold(int on);
    void setItalic(int on);
    void setUnderline(int style);
    void setStrikeOut(int on);
    void setFontSize(int halfPoints);
    void setForeground(int colorIndex);
    void setBackground(int colorIndex);
    void setVerticalAlignment(int alignment);
    void resetParagraph(int);
    void setAlignment(int alignment);
    void setLeftIndent(int twips);
    void setRightIndent(int twips);
    void setFirstLineIndent(int twips);
    void setSpaceBefore(int twips);
    void setSpaceAfter(int twips);
    void setPageBreakBefore(int);
    void setLineSpacing(int twips);
    void setLineMultiple(int on);
    void setInTable(int);
    void paragraph(int);
    void pageBreak(int);
    void sectionBreak(int);
    void character(int codePoint);
    void endCell(int);
    void endRow(int);
    void setMarginLeft(int twips) { pageMargin(&QMarginsF::setLeft, twips); }
    void setMarginRight(int twips) { pageMargin(&QMarginsF::setRight, twips); }
    void setMarginTop(int twips) { pageMargin(&QMarginsF::setTop, twips); }
    void setMarginBottom(int twips) { pageMargin(&QMarginsF::setBottom, twips); }

private:
    GroupState& state() { return stack_.back(); }
    bool inBody() const { return stack_.back().destination == Destination::Body; }

    bool consumeFallback(Token& token);
    void dispatch(const Token& token);
    void controlSymbol(char symbol);
    void pushGroup();
    bool popGroup();  // false when the document's group closes
    bool onlyBlanksFollow() const;

    void addBytes(QByteArrayView bytes);
    void addFontTableText(QByteArrayView bytes);
    void addColorTableText(QByteArrayView bytes);
    void flushBytes();
    void addPictureHex(QByteArrayView text);
    void addPictureBytes(QByteArrayView bytes);
    bool keepsPictureBytes();
    void dropPicture();
    void finishPicture();
    QImage decodePicture(const PictureData& picture);
    void emitText(const QString& text);
    int effectiveCodePage() const;

    void finishFontEntry();
    void applyFont(GroupState& state, int index) const;
    QTextCharFormat defaultCharFormat() const;
    QTextBlockFormat paragraphFormat();
    void colorComponent(int component, int value);
    void applyLineSpacing();
    void pageMargin(void (QMarginsF::*setter)(qreal), int twips);

    Tokenizer tokenizer_;
    DocumentBuilder builder_;
    CodePageDecoder decoder_;
    std::vector<GroupState> stack_;

    qsizetype maxFonts_;
    qsizetype maxPictureMemory_;
    UnclosedDocument unclosedDocument_;
    bool documentClosed_ = false;  // the document's group closed
    int documentCodePage_ = codepage::kWestern;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontEntryIndex_ = -1;
    QString fontEntryName_;
    std::vector<QColor> colors_;
    int colorParts_[3] = {-1, -1, -1};

    QByteArray pendingBytes_;
    int pendingCodePage_ = 0;
    int fallbackToSkip_ = 0;
    bool pageBreakPending_ = false;
    std::optional<QMarginsF> pageMargins_;
    DocumentInfo info_;
    std::optional<PictureData> picture_;
    int pictureCount_ = 0;          // the pictures of the document's text so far
    qsizetype pictureMemory_ = 0;   // what those shown take decoded
};

}  // namespace rtf::detail
