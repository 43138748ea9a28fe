#include "spreadsheet/XmlPart.h"

#include "spreadsheet/ReadingLimits.h"
#include "spreadsheet/WorkbookArchive.h"
#include "spreadsheet/XmlErrorText.h"
#include "text/Utf8.h"
#include "text/Quoted.h"

#include <cstring>

namespace spreadsheet {

namespace {

constexpr size_t kPieceSize = 64 * 1024;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length a UTF-8 sequence led by `lead` has; 0 for a byte that leads none.
size_t expectedLength(unsigned char lead)
{
    return lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

// Where the bytes stop being UTF-8: the first byte of [begin, end) that
// starts no valid sequence, or `end`. `cutShort` tells a sequence that is
// only broken off by `end`, which more bytes may complete.
const char* firstNotUtf8(const char* begin, const char* end, bool& cutShort)
{
    cutShort = false;
    const std::string_view bytes(begin, static_cast<size_t>(end - begin));
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = text::utf8SequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        const size_t expected = expectedLength(static_cast<unsigned char>(bytes[i]));
        if (expected > 0 && i + expected > bytes.size()) {
            cutShort = true;
            for (size_t k = i + 1; k < bytes.size(); ++k)
                cutShort = cutShort && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
        }
        return begin + i;
    }
    return end;
}

}  // namespace

std::string_view localName(const XML_Char* name)
{
    std::string_view text(name);
    const size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

const XML_Char* attribute(const XML_Char** attributes, std::string_view wanted)
{
    for (const XML_Char** a = attributes; *a; a += 2) {
        if (localName(a[0]) == wanted)
            return a[1];
    }
    return nullptr;
}

// The bytes of the entry on their way to the parser: read from the archive a
// piece at a time, checked for UTF-8, and given to the parser in runs.
class XmlPart::Feeder {
public:
    Feeder() : bytes_(new char[kPieceSize + 4]) {}

    std::unique_ptr<char[]> bytes_;
    size_t begin_ = 0;  // [begin_, end_): read, not yet given to the parser
    size_t end_ = 0;
    bool entryEnded_ = false;
    size_t quietBytes_ = 0;  // given to the parser since its last event
};

XmlPart::XmlPart() : parser_(XML_ParserCreate("UTF-8"))
{
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(
        parser_,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            static_cast<XmlPart*>(self)->startElement(name, attributes);
        },
        [](void* self, const XML_Char* name) { static_cast<XmlPart*>(self)->endElement(name); });
    XML_SetCharacterDataHandler(parser_, [](void* self, const XML_Char* text, int length) {
        auto* part = static_cast<XmlPart*>(self);
        part->onEvent();
        part->text(std::string_view(text, static_cast<size_t>(length)));
    });
    // Everything else (declarations, comments) is an event too: what the
    // parser has not reported is what it holds.
    XML_SetDefaultHandlerExpand(parser_, [](void* self, const XML_Char*, int) {
        static_cast<XmlPart*>(self)->onEvent();
    });
}

XmlPart::~XmlPart() { XML_ParserFree(parser_); }

void XmlPart::startElement(const XML_Char* name, const XML_Char** attributes)
{
    onEvent();
    if (++depth_ > kMaxNesting) {
        stop(PartError::Kind::Limit,
             "элементы XML вложены глубже " + std::to_string(kMaxNesting) + " уровней");
        return;
    }
    start(localName(name), attributes);
}

void XmlPart::endElement(const XML_Char* name)
{
    onEvent();
    --depth_;
    end(localName(name));
}

void XmlPart::stop(PartError::Kind kind, std::string detail)
{
    if (problem_)
        return;
    problem_.emplace(kind, std::move(detail));
    XML_StopParser(parser_, XML_FALSE);
}

void XmlPart::pause() { XML_StopParser(parser_, XML_TRUE); }

void XmlPart::throwProblem(const std::string& entry) const
{
    if (problem_)
        throw PartError(problem_->first, problem_->second);
    const std::string parserError = xmlErrorText(XML_GetErrorCode(parser_));
    const std::string line = std::to_string(XML_GetCurrentLineNumber(parser_));
    if (const std::optional<std::string> where = place()) {
        throw PartError(PartError::Kind::Damaged,
                        *where + ": " + parserError + " (часть " + text::quoted(entry) + ", строка " + line + ")");
    }
    throw PartError(PartError::Kind::Damaged,
                    "часть " + text::quoted(entry) + ": " + parserError + ", строка " + line);
}

bool XmlPart::parseWhole(Archive& archive, const std::string& entry)
{
    if (!archive.open(entry))
        return false;
    while (!parseFrom(archive)) {
    }
    return true;
}

bool XmlPart::parseFrom(Archive& archive)
{
    if (!feeder_)
        feeder_ = std::make_unique<Feeder>();
    Feeder& f = *feeder_;
    const std::string entry = archive.openEntry();
    for (;;) {
        XML_ParsingStatus parsing{};
        XML_GetParsingStatus(parser_, &parsing);
        if (parsing.parsing == XML_FINISHED)
            return true;

        XML_Status status = XML_STATUS_OK;
        size_t given = 0;
        eventSeen_ = false;
        if (parsing.parsing == XML_SUSPENDED) {
            status = XML_ResumeParser(parser_);
        } else if (f.begin_ < f.end_) {
            const char* begin = f.bytes_.get() + f.begin_;
            const char* end = f.bytes_.get() + f.end_;
            bool cutShort = false;
            const char* stop = firstNotUtf8(begin, end, cutShort);
            if (stop == begin && cutShort && !f.entryEnded_) {
                // The rest of a sequence comes with the next piece.
                std::memmove(f.bytes_.get(), begin, static_cast<size_t>(end - begin));
                f.end_ = static_cast<size_t>(end - begin);
                f.begin_ = 0;
                const size_t read = archive.read(f.bytes_.get() + f.end_, kPieceSize);
                f.entryEnded_ = read == 0;
                f.end_ += read;
                continue;
            }
            if (stop != begin) {
                given = static_cast<size_t>(stop - begin);
                status = XML_Parse(parser_, begin, static_cast<int>(given), XML_FALSE);
            } else if (inText()) {
                textNotUtf8();
                given = 1;
                status = XML_Parse(parser_, kReplacement.data(), static_cast<int>(kReplacement.size()), XML_FALSE);
            } else {
                given = 1;  // the parser finds the part not well-formed
                status = XML_Parse(parser_, begin, 1, XML_FALSE);
            }
            f.begin_ += given;
        } else if (!f.entryEnded_) {
            f.begin_ = 0;
            f.end_ = archive.read(f.bytes_.get(), kPieceSize);
            f.entryEnded_ = f.end_ == 0;
            continue;
        } else {
            status = XML_Parse(parser_, nullptr, 0, XML_TRUE);
        }

        if (status == XML_STATUS_ERROR)
            throwProblem(entry);
        f.quietBytes_ = eventSeen_ ? 0 : f.quietBytes_ + given;
        if (f.quietBytes_ > kMaxMarkupBytes) {
            throw PartError(PartError::Kind::Limit, "часть " + text::quoted(entry) +
                                                        ": элемент XML длиннее " +
                                                        std::to_string(kMaxMarkupBytes >> 20) + " МБ");
        }
        if (status == XML_STATUS_SUSPENDED)
            return false;
    }
}

}  // namespace spreadsheet
