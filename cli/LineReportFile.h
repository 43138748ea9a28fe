#pragma once

#include "lists/WellList.h"
#include "report/line/LineReport.h"

#include <string>

class QTextDocument;

namespace cli {

// The line's report of a list of wells: every row computed with its design
// answers, summarised as the panel «Колодцы» shows it, and each computed
// row's report built from what the window would hold for it. `source` is
// the list's file name.
linereport::LineReportContents lineReportContents(const lists::WellList& list,
                                                  const QString& source);

// Builds the line's report of `list` and writes it to `path`: RTF as the
// report window saves it, or PDF laid out as the program prints it, by the
// path's extension, through a temporary file that replaces `path` only when
// complete. Needs a QGuiApplication. Throws std::runtime_error (and the
// template's and the printer's errors, which are runtime errors too).
void writeLineReport(const lists::WellList& list, const std::string& source, const std::string& path);

}  // namespace cli
