#include "welltable/XmlEvents.h"

#include "spreadsheet/ReadingLimits.h"
#include "spreadsheet/XmlErrorText.h"
#include "spreadsheet/XmlPart.h"
#include "text/LetterCase.h"
#include "text/Quoted.h"
#include "text/Utf8.h"
#include "text/Windows1251.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace welltable {

namespace {

using spreadsheet::kMaxMarkupBytes;
using spreadsheet::kMaxNesting;

// The bytes given to the parser at once, so that a piece of markup that
// never ends is caught soon after it passes its bound.
constexpr size_t kRunSize = 64 * 1024;

std::string megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " МБ"; }

// The table of windows-1251, the one-byte encoding Expat does not know
// itself; `refusal` says why any other is not read.
int XMLCALL knownEncoding(void* refusal, const XML_Char* name, XML_Encoding* info)
{
    if (!text::sameIgnoringCase(name, "windows-1251") && !text::sameIgnoringCase(name, "cp1251")) {
        *static_cast<std::string*>(refusal) = "кодировка " + text::quotedExcerpt(name) +
                                              " не поддерживается: ожидается UTF-8, UTF-16 или "
                                              "windows-1251";
        return XML_STATUS_ERROR;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = text::windows1251CodePoint(static_cast<unsigned char>(byte));
        info->map[byte] = code == text::kReplacementCharacter ? -1 : static_cast<int>(code);
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace

struct XmlEvents::Parser {
    XML_Parser parser = XML_ParserCreate(nullptr);
    // Why reading stopped from a handler, before Expat knew of a fault.
    std::string refusal;
    bool ended = false;
    int depth = 0;
    size_t openNameBytes = 0;  // the names of the elements open now
    bool eventSeen = false;    // the parser reported anything in this run
    size_t quietBytes = 0;     // given to the parser since it last reported

    // A handler may still be called for what the parser had read when it
    // was stopped; the reader's own handlers are not.
    bool reading() const { return refusal.empty() && !ended; }
};

XmlEvents::XmlEvents() : parser_(std::make_unique<Parser>())
{
    if (!parser_->parser)
        throw std::bad_alloc();
    XML_Parser parser = parser_->parser;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(
        parser,
        [](void* self, const XML_Char* name, const XML_Char** attributes) {
            auto& events = *static_cast<XmlEvents*>(self);
            Parser& state = *events.parser_;
            state.eventSeen = true;
            state.openNameBytes += std::strlen(name);
            if (++state.depth > kMaxNesting) {
                events.stop("элементы XML вложены глубже " + std::to_string(kMaxNesting) +
                            " уровней");
            } else if (state.openNameBytes > kMaxMarkupBytes) {
                events.stop("имена открытых элементов XML вместе длиннее " +
                            megabytes(kMaxMarkupBytes));
            } else if (state.reading()) {
                events.start(spreadsheet::localName(name), attributes);
            }
        },
        [](void* self, const XML_Char* name) {
            auto& events = *static_cast<XmlEvents*>(self);
            Parser& state = *events.parser_;
            state.eventSeen = true;
            --state.depth;
            state.openNameBytes -= std::strlen(name);
            if (state.reading())
                events.end(spreadsheet::localName(name));
        });
    // Text and everything else (declarations, comments) are events too: what
    // the parser has not reported is what it holds.
    XML_SetCharacterDataHandler(parser, [](void* self, const XML_Char*, int) {
        static_cast<XmlEvents*>(self)->parser_->eventSeen = true;
    });
    XML_SetDefaultHandlerExpand(parser, [](void* self, const XML_Char*, int) {
        static_cast<XmlEvents*>(self)->parser_->eventSeen = true;
    });
    // No entity is ever declared by the files read here: one that is stops
    // the reading before it can be expanded or fetched.
    XML_SetEntityDeclHandler(parser, [](void* self, const XML_Char*, int, const XML_Char*, int,
                                        const XML_Char*, const XML_Char*, const XML_Char*,
                                        const XML_Char*) {
        static_cast<XmlEvents*>(self)->stop("объявление сущности (<!ENTITY>) не принимается");
    });
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetUnknownEncodingHandler(parser, knownEncoding, &parser_->refusal);
}

XmlEvents::~XmlEvents() { XML_ParserFree(parser_->parser); }

void XmlEvents::feed(std::string_view piece, bool last)
{
    Parser& state = *parser_;
    XML_Parser parser = state.parser;
    while (!state.ended) {
        const size_t size = std::min(piece.size(), kRunSize);
        const bool final = last && size == piece.size();
        state.eventSeen = false;
        if (XML_Parse(parser, piece.data(), static_cast<int>(size), final) != XML_STATUS_OK) {
            if (state.ended)
                return;
            const std::string why = !state.refusal.empty()
                                        ? state.refusal
                                        : spreadsheet::xmlErrorText(XML_GetErrorCode(parser));
            throw XmlError(why + " (строка " + std::to_string(XML_GetCurrentLineNumber(parser)) +
                           ", столбец " + std::to_string(XML_GetCurrentColumnNumber(parser) + 1) +
                           ")");
        }
        state.quietBytes = state.eventSeen ? 0 : state.quietBytes + size;
        if (state.quietBytes > kMaxMarkupBytes) {
            throw XmlError("элемент XML длиннее " + megabytes(kMaxMarkupBytes) + " (строка " +
                           std::to_string(XML_GetCurrentLineNumber(parser)) + ")");
        }
        piece.remove_prefix(size);
        if (piece.empty())
            return;
    }
}

void XmlEvents::stop(std::string why)
{
    if (parser_->refusal.empty())
        parser_->refusal = std::move(why);
    XML_StopParser(parser_->parser, XML_FALSE);
}

void XmlEvents::endReading()
{
    parser_->ended = true;
    XML_StopParser(parser_->parser, XML_FALSE);
}

bool XmlEvents::readingEnded() const { return parser_->ended; }

long XmlEvents::line() const { return static_cast<long>(XML_GetCurrentLineNumber(parser_->parser)); }

}  // namespace welltable
