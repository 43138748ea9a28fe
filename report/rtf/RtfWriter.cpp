#include "report/rtf/RtfWriter.h"

#include "report/rtf/Cp1251.h"
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/PageMargins.h"
#include "report/rtf/RtfUnits.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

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

class Writer {
public:
    explicit Writer(const QTextDocument& document);
    QByteArray write();

private:
    void collectTables();
    void addFont(const QString& family);
    void addColor(const QBrush& brush);

    void writeHeader();
    void writeBlock(const QTextBlock& block);
    void writeBlockFormat(const QTextBlockFormat& format);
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

    const QTextDocument& document_;
    QString defaultFamily_;
    qreal defaultPointSize_;
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    std::vector<QColor> colors_;
    QHash<QRgb, int> colorIndex_;
    QByteArray out_;
};

Writer::Writer(const QTextDocument& document) : document_(document)
{
    const QFont font = document.defaultFont();
    defaultFamily_ = font.family();
    if (defaultFamily_.isEmpty())
        defaultFamily_ = QStringLiteral("Times New Roman");  // the usual default of RTF readers
    defaultPointSize_ = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    if (defaultPointSize_ <= 0)
        defaultPointSize_ = 12;
}

QByteArray Writer::write()
{
    collectTables();
    out_.reserve(document_.characterCount() * 2 + 1024);
    writeHeader();
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
        writeBlock(block);
    out_ += "}\n";
    return out_;
}

void Writer::collectTables()
{
    addFont(defaultFamily_);
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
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
    const QMarginsF margins = pageMargins(document_);
    const auto marginTwips = [](qreal mm) {
        return std::lround(std::max(mm, 0.0) * kTwipsPerMillimetre);
    };
    word("\\paperw", kA4WidthTwips);
    word("\\paperh", kA4HeightTwips);
    word("\\margl", marginTwips(margins.left()));
    word("\\margr", marginTwips(margins.right()));
    word("\\margt", marginTwips(margins.top()));
    word("\\margb", marginTwips(margins.bottom()));
    out_ += '\n';
}

void Writer::writeBlock(const QTextBlock& block)
{
    writeBlockFormat(block.blockFormat());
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
    writeCharFormat(block.charFormat(), Scope::ParagraphMark);
    out_ += "\\par\n";
}

void Writer::writeBlockFormat(const QTextBlockFormat& format)
{
    out_ += "\\pard";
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
    const qreal left = format.leftMargin() + format.indent() * document_.indentWidth();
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
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("\\pagebb");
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
    const QImage image = pictureImage(document_, format);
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
        if (const auto byte = cp1251Byte(u)) {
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
    return Writer(document).write();
}

}  // namespace rtf
