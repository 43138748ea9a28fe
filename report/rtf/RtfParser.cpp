#include "report/rtf/RtfParser.h"

#include "report/rtf/ControlWords.h"
#include "report/rtf/RtfError.h"

#include <QTextDocument>

#include <algorithm>

namespace rtf::detail {

namespace {

constexpr double kDefaultFontPoints = 12.0;  // RTF's size without \fs

}  // namespace

Parser::Parser(QByteArrayView input, QTextDocument& document, const ReadLimits& limits)
    : tokenizer_(input), builder_(document, limits.maxParagraphs), maxFonts_(limits.maxFonts),
      maxPictureMemory_(limits.maxPictureMemory), unclosedDocument_(limits.unclosedDocument)
{
    stack_.reserve(64);
}

void Parser::run()
{
    for (Token token = tokenizer_.next(); token.kind != Token::Kind::End;
         token = tokenizer_.next()) {
        if (fallbackToSkip_ > 0 && consumeFallback(token))
            continue;
        if (stack_.empty() && token.kind != Token::Kind::GroupStart)
            continue;  // nothing counts before the document's group opens
        switch (token.kind) {
        case Token::Kind::GroupStart:
            flushBytes();
            pushGroup();
            break;
        case Token::Kind::GroupEnd:
            flushBytes();
            if (!popGroup()) {
                builder_.finish(paragraphFormat(), state().charFormat);
                return;
            }
            break;
        case Token::Kind::ControlWord:
            dispatch(token);
            break;
        case Token::Kind::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case Token::Kind::HexByte: {
            const char byte = static_cast<char>(token.byteValue);
            addBytes(QByteArrayView(&byte, 1));
            break;
        }
        case Token::Kind::Text:
            if (state().destination == Destination::Picture)
                addPictureHex(token.text);
            else
                addBytes(token.text);
            break;
        case Token::Kind::BinaryData:
            if (state().destination == Destination::Picture)
                addPictureBytes(token.text);
            break;
        case Token::Kind::End:
            break;
        }
    }
    // The file ended inside open groups: keep what was read, unless a
    // document cut short is to be refused.
    const bool cutShort = stack_.size() > 1 || (stack_.size() == 1 && !documentClosed_);
    if (cutShort && unclosedDocument_ == UnclosedDocument::Refused)
        throw ReadError(ReadFailure::Truncated);
    flushBytes();
    if (!stack_.empty())
        builder_.finish(paragraphFormat(), state().charFormat);
}

// After \uN the next \ucN characters are the fallback for readers without
// Unicode: a byte of text, a \'hh, a control word or symbol counts one.
// Returns true when the whole token was fallback.
bool Parser::consumeFallback(Token& token)
{
    switch (token.kind) {
    case Token::Kind::GroupStart:
    case Token::Kind::GroupEnd:
    case Token::Kind::End:
        fallbackToSkip_ = 0;
        return false;
    case Token::Kind::Text:
        if (token.text.size() <= fallbackToSkip_) {
            fallbackToSkip_ -= static_cast<int>(token.text.size());
            return true;
        }
        token.text = token.text.sliced(fallbackToSkip_);
        fallbackToSkip_ = 0;
        return false;
    default:
        --fallbackToSkip_;
        return true;
    }
}

void Parser::dispatch(const Token& token)
{
    const ControlWord* word = findControlWord(token.name);
    if (!word)
        return;
    flushBytes();
    (this->*word->handler)(word->argument(token.hasParameter, token.parameter));
}

void Parser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        addBytes(QByteArrayView(&symbol, 1));
        break;
    case '~':
        character(0x00A0);  // no-break space
        break;
    case '-':
        character(0x00AD);  // optional hyphen
        break;
    case '_':
        character(0x2011);  // no-break hyphen
        break;
    case '*':
        // Marks a destination that a reader may pass over. Every one the
        // reader shows is a plain destination, so starred groups are skipped.
        skipDestination(0);
        break;
    default:
        break;
    }
}

void Parser::pushGroup()
{
    if (stack_.empty()) {
        GroupState root;
        root.charFormat = defaultCharFormat();
        stack_.push_back(root);
        return;
    }
    if (static_cast<int>(stack_.size()) >= kMaxNesting)
        throw ReadError(ReadFailure::NestingTooDeep);
    stack_.push_back(stack_.back());
}

bool Parser::popGroup()
{
    if (stack_.size() == 1) {
        // A brace too many ends the document only when nothing but blanks
        // follow it; otherwise it is passed over and the text after it kept.
        documentClosed_ = true;
        return !onlyBlanksFollow();
    }
    const GroupState closed = stack_.back();
    stack_.pop_back();
    if (closed.destination == Destination::Picture && state().destination != Destination::Picture)
        finishPicture();
    if (closed.destination == Destination::FontTable) {
        finishFontEntry();
        if (state().destination != Destination::FontTable) {
            if (const auto entry = fonts_.find(defaultFont_); entry != fonts_.end())
                builder_.setDefaultFamily(entry->second.name);
            if (state().fontIndex < 0)
                applyFont(state(), defaultFont_);
        }
    }
    return true;
}

bool Parser::onlyBlanksFollow() const
{
    Tokenizer rest = tokenizer_;
    for (Token token = rest.next(); token.kind != Token::Kind::End; token = rest.next()) {
        if (token.kind != Token::Kind::Text || !token.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

int Parser::effectiveCodePage() const
{
    const int fontCodePage = stack_.back().fontCodePage;
    return fontCodePage != 0 ? fontCodePage : documentCodePage_;
}

void Parser::addBytes(QByteArrayView bytes)
{
    switch (state().destination) {
    case Destination::Body:
    case Destination::InfoEntry:
        break;
    case Destination::FontTable:
        return addFontTableText(bytes);
    case Destination::ColorTable:
        return addColorTableText(bytes);
    case Destination::Picture:
    case Destination::Info:
    case Destination::Skip:
        return;
    }
    const int codePage = effectiveCodePage();
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_)
        flushBytes();
    pendingCodePage_ = codePage;
    pendingBytes_.append(bytes);
}

// Bytes of one code page are decoded together, so that a character of a
// double-byte code page written as two \'hh escapes stays whole.
void Parser::flushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    QString text;
    decoder_.decode(pendingCodePage_, pendingBytes_, text);
    pendingBytes_.clear();
    emitText(text);
}

void Parser::emitText(const QString& text)
{
    switch (state().destination) {
    case Destination::Body:
        builder_.appendText(text, state().charFormat);
        break;
    case Destination::FontTable:
        fontEntryName_ += text;
        break;
    case Destination::InfoEntry:
        info_.*state().infoEntry += text;
        break;
    case Destination::ColorTable:
    case Destination::Picture:
    case Destination::Info:
    case Destination::Skip:
        break;
    }
}

DocumentInfo Parser::documentInfo() const
{
    return {info_.title.trimmed(), info_.subject.trimmed(), info_.author.trimmed(),
            info_.company.trimmed()};
}

void Parser::addFontTableText(QByteArrayView bytes)
{
    // A font name ends at ';'. It is decoded in the font's own code page.
    QString decoded;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != ';')
            continue;
        decoded.clear();
        decoder_.decode(effectiveCodePage(), bytes.sliced(start, i - start), decoded);
        fontEntryName_ += decoded;
        if (i < bytes.size())
            finishFontEntry();
        start = i + 1;
    }
}

void Parser::addColorTableText(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c != ';')
            continue;
        // An entry without components is "auto", the reader's default colour.
        const bool isSet = std::ranges::any_of(colorParts_, [](int part) { return part >= 0; });
        colors_.push_back(isSet ? QColor(std::max(colorParts_[0], 0), std::max(colorParts_[1], 0),
                                         std::max(colorParts_[2], 0))
                                : QColor());
        std::ranges::fill(colorParts_, -1);
    }
}

void Parser::colorComponent(int component, int value)
{
    if (state().destination == Destination::ColorTable)
        colorParts_[component] = std::clamp(value, 0, 255);
}

void Parser::finishFontEntry()
{
    if (fontEntryIndex_ >= 0) {
        FontEntry& entry = fonts_[fontEntryIndex_];
        if (entry.name.isEmpty())
            entry.name = fontEntryName_.trimmed();
    }
    fontEntryIndex_ = -1;
    fontEntryName_.clear();
}

void Parser::applyFont(GroupState& target, int index) const
{
    target.fontIndex = index;
    const auto found = fonts_.find(index);
    if (found == fonts_.end()) {
        target.charFormat.clearProperty(QTextFormat::FontFamilies);
        target.fontCodePage = 0;
        return;
    }
    if (found->second.name.isEmpty())
        target.charFormat.clearProperty(QTextFormat::FontFamilies);
    else
        target.charFormat.setFontFamilies({found->second.name});
    target.fontCodePage = found->second.codePage;
}

QTextCharFormat Parser::defaultCharFormat() const
{
    QTextCharFormat format;
    format.setFontPointSize(kDefaultFontPoints);
    return format;
}

QTextBlockFormat Parser::paragraphFormat()
{
    QTextBlockFormat format = state().blockFormat;
    if (pageBreakPending_) {
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        pageBreakPending_ = false;
    }
    return format;
}

}  // namespace rtf::detail
