#include "report/rtf/RtfWriter.h"

#include "text/Windows1251.h"
#include "report/rtf/DocumentInfo.h"
#include "report/rtf/DocumentParts.h"
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/PageMargins.h"
#include "report/rtf/RtfUnits.h"
#include "report/rtf/TableColumns.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace rtf {

namespace {

constexpr int kA4WidthTwips = 11906;   // 210 mm
constexpr int kA4HeightTwips = 16838;  // 297 mm
// Bytes of picture data on one line of hexadecimal digits.
constexpr qsizetype kPictureBytesPerLine = 64;
constexpr char kHex[] = "0123456789abcdef";

// Characters Qt uses inside a document's text that are no text of their own:
// the object replacement character and the frame boundary marks.
bool isDocumentMarker(char16_t u)
{
    return u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1 || u == 0x2029;
}

// The control word of a format's underline, or null for none.
const char* underlineWord(const QTextCharFormat& format)
{
    static constexpr std::array<std::pair<QTextCharFormat::UnderlineStyle, const char*>, 6> kWords{{
        {QTextCharFormat::SingleUnderline, "\\ul"},
        {QTextCharFormat::DashUnderline, "\\uldash"},
        {QTextCharFormat::DotLine, "\\uld"},
        {QTextCharFormat::DashDotLine, "\\uldashd"},
        {QTextCharFormat::DashDotDotLine, "\\uldashdd"},
        {QTextCharFormat::WaveUnderline, "\\ulwave"},
    }};
    const QTextCharFormat::UnderlineStyle style = format.underlineStyle();
    for (const auto& [known, name] : kWords) {
        if (known == style)
            return name;
    }
    // The spell-check wave is the editor's, not the document's.
    return format.fontUnderline() && style != QTextCharFormat::SpellCheckUnderline ? "\\ul"
                                                                                   : nullptr;
}

long marginTwips(qreal millimetres)
{
    return std::lround(std::max(millimetres, 0.0) * kTwipsPerMillimetre);
}

// The body rows of a table written in pieces go into the file this many at a
// time, so that the writer holds no more of them at once.
constexpr int kTableRowsPerPiece = 500;

int textWidthTwips(const QTextDocument& document)
{
    const QMarginsF margins = pageMargins(document);
    return static_cast<int>(kA4WidthTwips - marginTwips(margins.left()) -
                            marginTwips(margins.right()));
}

// The table a block lies in that lies in no other table, or null. A table
// inside a cell is written as paragraphs of the outer table's cell.
const QTextTable* outermostTable(const QTextBlock& block)
{
    const QTextTable* outermost = nullptr;
    QTextFrame* frame = QTextCursor(block).currentFrame();
    for (; frame; frame = frame->parentFrame()) {
        if (const auto* table = qobject_cast<const QTextTable*>(frame))
            outermost = table;
    }
    return outermost;
}

// The cells of a table's row from left to right, each once: a cell that
// spans columns stands for all of them. A cell that spans rows is listed in
// each of its rows.
std::vector<QTextTableCell> cellsOfRow(const QTextTable& table, int row)
{
    std::vector<QTextTableCell> cells;
    for (int column = 0; column < table.columns();) {
        const QTextTableCell cell = table.cellAt(row, column);
        cells.push_back(cell);
        column = cell.column() + std::max(cell.columnSpan(), 1);
    }
    return cells;
}

// The format of a block's paragraph mark. The first block of a table cell
// has the cell's format there, whose background is the cell's shading,
// written as such, not as a highlight of the mark.
QTextCharFormat paragraphMarkFormat(const QTextBlock& block)
{
    QTextCharFormat format = block.charFormat();
    if (format.isTableCellFormat())
        format.clearBackground();
    return format;
}

// The control word of a centred or right-aligned table's rows, or null for
// a table on the left.
const char* rowAlignmentWord(const QTextTableFormat& format)
{
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        return "\\trqc";
    case Qt::AlignRight:
        return "\\trqr";
    default:
        return nullptr;
    }
}

// The control word of a table's cell borders, or null for none.
const char* borderStyleWord(const QTextTableFormat& format)
{
    if (format.border() <= 0)
        return nullptr;
    switch (format.borderStyle()) {
    case QTextFrameFormat::BorderStyle_None:
        return nullptr;
    case QTextFrameFormat::BorderStyle_Dotted:
        return "\\brdrdot";
    case QTextFrameFormat::BorderStyle_Dashed:
        return "\\brdrdash";
    case QTextFrameFormat::BorderStyle_Double:
        return "\\brdrdb";
    case QTextFrameFormat::BorderStyle_DotDash:
        return "\\brdrdashd";
    case QTextFrameFormat::BorderStyle_DotDotDash:
        return "\\brdrdashdd";
    default:
        return "\\brdrs";  // solid, and the 3D styles RTF has no cell word for
    }
}

// Which part of a document the body is written of: a whole document, or a
// piece of one whose table is written in pieces (DocumentParts.h). A piece
// after the first continues the table: its header rows and what stands
// before the table were written with the first. A piece before the last
// ends with the table.
struct BodyPart {
    bool continuesTable = false;
    bool tableContinues = false;
    bool beginsPage = false;  // its first paragraph begins a page
};

// Writes RTF into its buffer: the header from the document that stands for
// the whole (its default font, information and page margins), the font and
// colour tables of every document collected first, then the bodies.
class Writer {
public:
    explicit Writer(const QTextDocument& head);

    // Fonts and colours must be in the tables before any body uses them.
    void collectFontsAndColors(const QTextDocument& document);
    void writeHeader();
    void writeBody(const QTextDocument& document, BodyPart body = {});
    void writeEnd() { out_ += "}\n"; }

    // What is written so far, taken out of the buffer.
    QByteArray take() { return std::exchange(out_, {}); }

private:
    void collectCellColors(const QTextFrame& frame);
    void addCellColors(const QTextTable& table);
    void addFont(const QString& family);
    void addColor(const QBrush& brush);

    void writeInfo();
    void writeTable(const QTextTable& table, int firstRow = 0);
    std::vector<int> cellRightEdges(const QTextTableFormat& format, int columns) const;
    void writeRowDefinition(const QTextTable& table, int row,
                            const std::vector<QTextTableCell>& cells,
                            const std::vector<int>& rightEdges);
    void writeCellDefinition(const QTextTableCell& cell, int row, const QTextTableFormat& format,
                             int rightEdge);
    void writeCellBorders(const QTextTableFormat& format);
    void writeCellContent(const QTextTableCell& cell, int row);
    // Where a paragraph stands decides how it starts and ends: \pard...\par,
    // \pard\intbl...\par, or \pard\intbl...\cell for the last one of a cell.
    enum class Paragraph { InBody, InCell, LastInCell };
    void writeBlock(const QTextBlock& block, Paragraph paragraph = Paragraph::InBody);
    void writeBlockFormat(const QTextBlockFormat& format, Paragraph paragraph);
    void writeLineSpacing(const QTextBlockFormat& format);
    enum class Scope { Run, ParagraphMark };
    void writeCharFormat(const QTextCharFormat& format, Scope scope);
    void writeText(QStringView text);
    void writePictures(QStringView text, const QTextImageFormat& format);
    void writePicture(const QTextImageFormat& format);
    void writeHex(const QByteArray& bytes);
    void writeEscapedName(const QString& name);
    void writeCharacter(char16_t u);

    void word(const char* name) { out_ += name; }
    void word(const char* name, long long number);
    void number(long long value);

    QString family(const QTextCharFormat& format) const;
    int halfPoints(const QTextCharFormat& format) const;
    static int twips(qreal units) { return static_cast<int>(std::lround(units * kTwipsPerUnit)); }

    const DocumentInfo info_;
    const QMarginsF margins_;
    QString defaultFamily_;
    qreal defaultPointSize_;
    const QTextDocument* document_ = nullptr;  // the one whose body is being written
    bool pageBreakDue_ = false;                // the next paragraph begins a page
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    std::vector<QColor> colors_;
    QHash<QRgb, int> colorIndex_;
    QByteArray out_;
};

Writer::Writer(const QTextDocument& head)
    : info_(documentInfo(head)), margins_(pageMargins(head))
{
    const QFont font = head.defaultFont();
    defaultFamily_ = font.family();
    if (defaultFamily_.isEmpty())
        defaultFamily_ = QStringLiteral("Times New Roman");  // the usual default of RTF readers
    defaultPointSize_ = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    if (defaultPointSize_ <= 0)
        defaultPointSize_ = 12;
    addFont(defaultFamily_);
}

void Writer::collectFontsAndColors(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat mark = block.charFormat();
        addFont(family(mark));
        addColor(mark.foreground());
        addColor(mark.background());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            addFont(family(format));
            addColor(format.foreground());
            addColor(format.background());
        }
    }
    collectCellColors(*document.rootFrame());
}

// The cell backgrounds of the tables the writer writes as tables: those in
// no other table.
void Writer::collectCellColors(const QTextFrame& frame)
{
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
            addCellColors(*table);
        else
            collectCellColors(*child);
    }
}

void Writer::addCellColors(const QTextTable& table)
{
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column)
            addColor(table.cellAt(row, column).format().background());
    }
}

void Writer::addFont(const QString& family)
{
    if (fontIndex_.contains(family))
        return;
    fontIndex_.insert(family, static_cast<int>(fonts_.size()));
    fonts_.append(family);
}

void Writer::addColor(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return;
    const QRgb rgb = brush.color().rgb();
    if (colorIndex_.contains(rgb))
        return;
    colors_.push_back(brush.color());
    colorIndex_.insert(rgb, static_cast<int>(colors_.size()));  // entry 0 is "auto"
}

void Writer::writeHeader()
{
    out_ += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        word("{\\f", i);
        out_ += "\\fnil\\fcharset204 ";
        writeEscapedName(fonts_[i]);
        out_ += ";}";
    }
    out_ += "}\n{\\colortbl;";
    for (const QColor& color : colors_) {
        word("\\red", color.red());
        word("\\green", color.green());
        word("\\blue", color.blue());
        out_ += ';';
    }
    out_ += "}\n";
    writeInfo();
    word("\\paperw", kA4WidthTwips);
    word("\\paperh", kA4HeightTwips);
    word("\\margl", marginTwips(margins_.left()));
    word("\\margr", marginTwips(margins_.right()));
    word("\\margt", marginTwips(margins_.top()));
    word("\\margb", marginTwips(margins_.bottom()));
    out_ += '\n';
}

// {\info{\title ...}{\subject ...}{\author ...}{\company ...}}, the entries
// that are set, after the colour table as RTF orders it; nothing at all for
// a document that says nothing of itself.
void Writer::writeInfo()
{
    if (info_.isEmpty())
        return;
    const std::pair<const char*, const QString*> entries[] = {{"{\\title ", &info_.title},
                                                              {"{\\subject ", &info_.subject},
                                                              {"{\\author ", &info_.author},
                                                              {"{\\company ", &info_.company}};
    out_ += "{\\info";
    for (const auto& [word, text] : entries) {
        if (text->isEmpty())
            continue;
        out_ += word;
        writeText(*text);
        out_ += '}';
    }
    out_ += "}\n";
}

void Writer::writeBody(const QTextDocument& document, BodyPart body)
{
    document_ = &document;
    pageBreakDue_ = body.beginsPage;
    QTextBlock block = document.begin();
    const QTextTable* first = nullptr;
    if (body.continuesTable) {
        for (; block.isValid() && !(first = outermostTable(block)); block = block.next()) {
        }
    }
    while (block.isValid()) {
        if (const QTextTable* table = outermostTable(block)) {
            const bool continued = table == first;
            writeTable(*table, continued ? table->format().headerRowCount() : 0);
            if (body.tableContinues)
                break;
            block = table->lastCursorPosition().block().next();
        } else {
            writeBlock(block);
            block = block.next();
        }
    }
    document_ = nullptr;
}

// Each row is a row definition, \trowd ... \cellxN, the paragraphs of its
// cells, each cell ended by \cell, and \row. Word and LibreOffice take the
// definition from before the cells.
void Writer::writeTable(const QTextTable& table, int firstRow)
{
    const std::vector<int> rightEdges = cellRightEdges(table.format(), table.columns());
    for (int row = firstRow; row < table.rows(); ++row) {
        const std::vector<QTextTableCell> cells = cellsOfRow(table, row);
        writeRowDefinition(table, row, cells, rightEdges);
        for (const QTextTableCell& cell : cells)
            writeCellContent(cell, row);
        out_ += "\\row\n";
    }
}

// The right edge of each column in twips from the left margin, the table
// starting at its own left margin.
std::vector<int> Writer::cellRightEdges(const QTextTableFormat& format, int columns) const
{
    std::vector<int> edges = columnWidthsTwips(format, columns, textWidthTwips(*document_));
    int edge = twips(format.leftMargin());
    for (int& width : edges) {
        edge += width;
        width = edge;
    }
    return edges;
}

void Writer::writeRowDefinition(const QTextTable& table, int row,
                                const std::vector<QTextTableCell>& cells,
                                const std::vector<int>& rightEdges)
{
    const QTextTableFormat format = table.format();
    out_ += "\\trowd";
    // \trgaph is half the space between the texts of neighbouring cells.
    word("\\trgaph", twips(format.cellPadding() + format.cellSpacing() / 2));
    word("\\trleft", twips(format.leftMargin()));
    if (const char* alignment = rowAlignmentWord(format))
        word(alignment);
    if (row < format.headerRowCount())
        word("\\trhdr");  // repeated at the top of each page
    for (const QTextTableCell& cell : cells) {
        const int lastColumn = cell.column() + std::max(cell.columnSpan(), 1) - 1;
        writeCellDefinition(cell, row, format, rightEdges[static_cast<std::size_t>(lastColumn)]);
    }
    out_ += '\n';
}

// A cell spanning columns is one wide cell; one spanning rows is merged
// vertically, \clvmgf in its first row and \clvmrg below.
void Writer::writeCellDefinition(const QTextTableCell& cell, int row,
                                 const QTextTableFormat& format, int rightEdge)
{
    if (cell.rowSpan() > 1)
        word(cell.row() == row ? "\\clvmgf" : "\\clvmrg");
    writeCellBorders(format);
    const QBrush background = cell.format().background();
    if (background.style() != Qt::NoBrush)
        word("\\clcbpat", colorIndex_.value(background.color().rgb()));
    word("\\cellx", rightEdge);
}

// The table's border on all four sides of the cell, single lines of the
// table's border width (RTF allows at most 75 twips) in the automatic colour.
void Writer::writeCellBorders(const QTextTableFormat& format)
{
    const char* style = borderStyleWord(format);
    if (!style)
        return;
    const int width = std::clamp(twips(format.border()), 1, 75);
    for (const char* side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"}) {
        word(side);
        word(style);
        word("\\brdrw", width);
    }
}

// A cell's paragraphs, or a single empty one below the first row of a cell
// spanning rows, whose text is in that first row.
void Writer::writeCellContent(const QTextTableCell& cell, int row)
{
    if (cell.row() != row) {
        out_ += "\\pard\\intbl\\cell\n";
        return;
    }
    const QTextBlock end = cell.lastCursorPosition().block().next();
    for (QTextBlock block = cell.firstCursorPosition().block(); block != end;) {
        const QTextBlock next = block.next();
        writeBlock(block, next == end ? Paragraph::LastInCell : Paragraph::InCell);
        block = next;
    }
}

void Writer::writeBlock(const QTextBlock& block, Paragraph paragraph)
{
    writeBlockFormat(block.blockFormat(), paragraph);
    // Each run is a group of its own on a \plain paragraph, so that no
    // run's format can leak into the next; the paragraph mark's format
    // follows the runs.
    out_ += "\\plain";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        out_ += '{';
        const QTextCharFormat format = fragment.charFormat();
        writeCharFormat(format, Scope::Run);
        if (format.isImageFormat())
            writePictures(fragment.text(), format.toImageFormat());
        else
            writeText(fragment.text());
        out_ += '}';
    }
    writeCharFormat(paragraphMarkFormat(block), Scope::ParagraphMark);
    out_ += paragraph == Paragraph::LastInCell ? "\\cell\n" : "\\par\n";
}

void Writer::writeBlockFormat(const QTextBlockFormat& format, Paragraph paragraph)
{
    out_ += "\\pard";
    if (paragraph != Paragraph::InBody)
        word("\\intbl");
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        word("\\qc");
        break;
    case Qt::AlignRight:
        word("\\qr");
        break;
    case Qt::AlignJustify:
        word("\\qj");
        break;
    default:
        break;
    }
    const qreal left = format.leftMargin() + format.indent() * document_->indentWidth();
    if (const int value = twips(left))
        word("\\li", value);
    if (const int value = twips(format.rightMargin()))
        word("\\ri", value);
    if (const int value = twips(format.textIndent()))
        word("\\fi", value);
    if (const int value = twips(format.topMargin()))
        word("\\sb", value);
    if (const int value = twips(format.bottomMargin()))
        word("\\sa", value);
    writeLineSpacing(format);
    if (pageBreakDue_ || format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("\\pagebb");
    pageBreakDue_ = false;
}

void Writer::writeLineSpacing(const QTextBlockFormat& format)
{
    if (!format.hasProperty(QTextFormat::LineHeight))
        return;
    const qreal height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (height > 0 && height != 100) {
            word("\\sl", std::lround(height * kTwipsPerSingleLine / 100));
            word("\\slmult1");
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int value = twips(height); value > 0)
            word("\\sl", -value);
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int value = twips(height); value > 0) {
            word("\\sl", value);
            word("\\slmult0");
        }
        break;
    default:
        break;  // single spacing, or a distance Word has no word for
    }
}

void Writer::writeCharFormat(const QTextCharFormat& format, Scope scope)
{
    word("\\f", fontIndex_.value(family(format)));
    word("\\fs", halfPoints(format));
    if (format.fontWeight() >= QFont::DemiBold)
        word("\\b");
    if (format.fontItalic())
        word("\\i");
    if (const char* underline = underlineWord(format))
        word(underline);
    if (format.fontStrikeOut())
        word("\\strike");
    if (format.foreground().style() != Qt::NoBrush)
        word("\\cf", colorIndex_.value(format.foreground().color().rgb()));
    if (format.background().style() != Qt::NoBrush)
        word("\\highlight", colorIndex_.value(format.background().color().rgb()));
    // Super- and subscript belong to text. LibreOffice moves a paragraph
    // mark that carries them into the next paragraph.
    if (scope == Scope::Run) {
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            word("\\super");
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            word("\\sub");
        out_ += ' ';
    }
}

void Writer::writeText(QStringView text)
{
    for (const QChar c : text)
        writeCharacter(c.unicode());
}

// Each object replacement character of an image fragment is one picture.
void Writer::writePictures(QStringView text, const QTextImageFormat& format)
{
    for (const QChar c : text) {
        if (c == QChar::ObjectReplacementCharacter)
            writePicture(format);
    }
}

// {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN <hex>}: the size in the
// image's pixels and the size shown in twips. A picture whose image the
// document does not hold is left out.
void Writer::writePicture(const QTextImageFormat& format)
{
    const QImage image = pictureImage(*document_, format);
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return;
    const QSizeF shown = pictureSize(image, format);
    out_ += "{\\pict\\pngblip";
    word("\\picw", image.width());
    word("\\pich", image.height());
    word("\\picwgoal", twips(shown.width()));
    word("\\pichgoal", twips(shown.height()));
    out_ += '\n';
    writeHex(png);
    out_ += '}';
}

void Writer::writeHex(const QByteArray& bytes)
{
    out_.reserve(out_.size() + bytes.size() * 2 + bytes.size() / kPictureBytesPerLine + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 0xF];
        if ((i + 1) % kPictureBytesPerLine == 0 || i + 1 == bytes.size())
            out_ += '\n';
    }
}

void Writer::writeEscapedName(const QString& name)
{
    for (const QChar c : name) {
        if (c != QLatin1Char(';'))  // ';' would end the font table entry
            writeCharacter(c.unicode());
    }
}

void Writer::writeCharacter(char16_t u)
{
    if (u == '\\' || u == '{' || u == '}') {
        out_ += '\\';
        out_ += static_cast<char>(u);
    } else if (u == '\t') {
        out_ += "\\tab ";
    } else if (u == QChar::LineSeparator) {
        out_ += "\\line ";
    } else if (u < 0x20 || isDocumentMarker(u)) {
        return;
    } else if (u < 0x80) {
        out_ += static_cast<char>(u);
    } else {
        // \u takes a signed 16-bit number.
        word("\\u", u < 0x8000 ? u : u - 0x10000);
        if (const auto byte = text::windows1251Byte(u)) {
            out_ += "\\'";
            out_ += kHex[*byte >> 4];
            out_ += kHex[*byte & 0xF];
        } else {
            out_ += '?';
        }
    }
}

void Writer::word(const char* name, long long value)
{
    out_ += name;
    number(value);
}

void Writer::number(long long value)
{
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out_.append(digits, result.ptr - digits);
}

QString Writer::family(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    for (const QString& name : families) {
        if (!name.isEmpty())
            return name;
    }
    const QString single = format.stringProperty(QTextFormat::FontFamily);  // set by older code
    return single.isEmpty() ? defaultFamily_ : single;
}

int Writer::halfPoints(const QTextCharFormat& format) const
{
    qreal points = format.fontPointSize();
    if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (points <= 0)
        points = defaultPointSize_;
    return std::max(1, static_cast<int>(std::lround(points * kHalfPointsPerPoint)));
}

}  // namespace

QByteArray writeDocument(const QTextDocument& document)
{
    Writer writer(document);
    writer.collectFontsAndColors(document);
    writer.writeHeader();
    writer.writeBody(document);
    writer.writeEnd();
    return writer.take();
}

bool writeDocumentParts(DocumentParts& parts, QIODevice& device, const Progress& progress)
{
    // Each piece of a table part: its body rows and where it stands.
    const auto forEachPiece = [&parts](std::size_t index, const auto& visit) {
        const int rows = parts.tableRows(index);
        if (rows <= 0) {
            visit(parts.part(index), BodyPart{});
            return;
        }
        for (int first = 0; first < rows; first += kTableRowsPerPiece) {
            const int count = std::min(kTableRowsPerPiece, rows - first);
            visit(parts.piece(index, first, count), BodyPart{first > 0, first + count < rows});
        }
    };
    if (parts.partCount() == 0)
        return false;
    const std::size_t count = parts.partCount();
    const auto goOn = [&](std::size_t done) { return !progress || progress(done, 2 * count); };
    // The head comes from the first part; of a table made in pieces, from a
    // piece without body rows, so that the whole table is never made.
    Writer writer(parts.tableRows(0) > 0 ? parts.piece(0, 0, 0) : parts.part(0));
    // The tables of the header name every font and colour of every part.
    for (std::size_t index = 0; index < count; ++index) {
        forEachPiece(index, [&writer](const QTextDocument& piece, BodyPart) {
            writer.collectFontsAndColors(piece);
        });
        if (!goOn(index + 1))
            return false;
    }
    writer.writeHeader();
    bool written = true;
    const auto flush = [&] {
        const QByteArray text = writer.take();
        written = written && device.write(text) == text.size();
    };
    for (std::size_t index = 0; index < count && written; ++index) {
        forEachPiece(index, [&](const QTextDocument& piece, BodyPart body) {
            body.beginsPage = index > 0 && !body.continuesTable;
            writer.writeBody(piece, body);
            flush();
        });
        if (!goOn(count + index + 1))
            return false;
    }
    writer.writeEnd();
    flush();
    return written;
}

}  // namespace rtf
