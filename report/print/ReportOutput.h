#pragma once

#include "report/print/PdfMetadata.h"

namespace reportpage {
class PageDecoration;
}

// What a report carries on its pages and in its file besides its text: the
// decoration around the text on every page (none: plain pages), which must
// outlive the printing, and what a PDF file of it says about itself.
struct ReportOutput {
    const reportpage::PageDecoration* decoration = nullptr;
    reportpage::PdfMetadata metadata;
};
