#pragma once

#include "report/print/PartPages.h"
#include "report/print/ReportPageGeometry.h"

#include <cstddef>
#include <functional>
#include <memory>

class QPaintDevice;
class QTextDocument;

namespace rtf {
class DocumentParts;
}

// A report laid out part by part: each part, a document of its own or a
// stretch of one between two page breaks, set for the page (PageText.h) and
// divided into pages alone, so that laying out a report of any length costs
// what its parts cost, and holds one part at a time.
namespace reportpage {

// The texts of a report's parts set for the page, made one at a time.
class PartTexts {
public:
    virtual ~PartTexts() = default;
    virtual std::size_t count() const = 0;
    // The body rows of a part's table made piece by piece; 0 for a part
    // made whole (rtf::DocumentParts::tableRows).
    virtual int tableRows(std::size_t index) const = 0;
    virtual std::unique_ptr<QTextDocument> text(std::size_t index) = 0;
    virtual std::unique_ptr<QTextDocument> piece(std::size_t index, int first, int count) = 0;
};

// The parts of a document in parts, set for `device` `textWidth` wide.
std::unique_ptr<PartTexts> partTexts(rtf::DocumentParts& parts, QPaintDevice& device,
                                     qreal textWidth);

// The parts of a document held whole, which breaks its pages before each
// paragraph at its top level that begins a page and after each that ends
// one: a page break ends every page laid out before it, so the stretches
// between them are laid out as well apart (and a page break within a table
// is left to the layout of its stretch). `document` must outlive the texts.
std::unique_ptr<PartTexts> partTexts(const QTextDocument& document, QPaintDevice& device,
                                     qreal textWidth);

// Told of each laid-out text, in the order of the report, with how many of
// its first pages are the report's, and which part it is of; returning
// false stops the layout.
using LaidOut = std::function<bool(std::unique_ptr<PartPages> pages, int used, std::size_t part)>;

// Lays every part out in the pages of `frame`, each from a new page, the
// first from the report's first page. A table made piece by piece is laid
// out a few hundred rows at a time: each piece but the last gives up its
// last page, whose rows begin the next piece under the table's header
// rows, so its pages break where those of the whole table would. False when
// `laidOut` stopped it.
bool paginate(PartTexts& texts, const PageFrame& frame, const LaidOut& laidOut);

}  // namespace reportpage
