#pragma once

#include "report/filling/ParsedTemplate.h"

#include <QDateTime>
#include <QString>

namespace reportdoc {

// The report template as loaded from its file, kept between report builds.
// The file is read and parsed again only when another path is asked for or
// its size or modification time changed, so that opening the report window
// again writes the parsed template into the window's document rather than
// reading and parsing the file.
class ReportTemplateCache {
public:
    // The template at `path`, loaded like loadReportTemplate loads it.
    // Throws TemplateError when it cannot be loaded; nothing is kept then.
    const ParsedTemplate& templateAt(const QString& path);

private:
    ParsedTemplate template_;
    QString path_;  // empty while nothing is kept
    qint64 size_ = -1;
    QDateTime modified_;
};

}  // namespace reportdoc
