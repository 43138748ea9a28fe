#include "report/filling/ReportTemplateCache.h"

#include "report/filling/ReportBuild.h"

#include <QFileInfo>
#include <QTextDocument>

namespace reportdoc {

const ParsedTemplate& ReportTemplateCache::templateAt(const QString& path)
{
    // Size and time are taken before the file is read: a file replaced in
    // between is read again next time rather than kept under the new time.
    const QFileInfo file(path);
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (!path_.isEmpty() && path == path_ && size == size_ && modified == modified_)
        return template_;

    path_.clear();
    QTextDocument loaded;
    loadReportTemplate(loaded, path);
    template_ = ParsedTemplate(loaded);
    path_ = path;
    size_ = size;
    modified_ = modified;
    return template_;
}

}  // namespace reportdoc
