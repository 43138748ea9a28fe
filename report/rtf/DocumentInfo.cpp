#include "report/rtf/DocumentInfo.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {

// Properties of the document, as the page margins are: neither an edit nor
// QTextDocument::clear() changes them.
constexpr char kTitle[] = "rtfInfoTitle";
constexpr char kSubject[] = "rtfInfoSubject";
constexpr char kAuthor[] = "rtfInfoAuthor";
constexpr char kCompany[] = "rtfInfoCompany";

}  // namespace

DocumentInfo documentInfo(const QTextDocument& document)
{
    return {document.property(kTitle).toString(), document.property(kSubject).toString(),
            document.property(kAuthor).toString(), document.property(kCompany).toString()};
}

void setDocumentInfo(QTextDocument& document, const DocumentInfo& info)
{
    document.setProperty(kTitle, info.title);
    document.setProperty(kSubject, info.subject);
    document.setProperty(kAuthor, info.author);
    document.setProperty(kCompany, info.company);
}

}  // namespace rtf
