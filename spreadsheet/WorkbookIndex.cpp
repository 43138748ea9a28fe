/*
 * Decides whether a file is a readable Excel workbook and reads its list of sheets. openWorkbook
 * looks at the first bytes of the file, then at the archive and its encryption, and only then
 * parses the two XML parts, so that each kind of failure gets its own message. WorkbookPart yields
 * names and relationship ids, RelationshipsPart yields the targets of those ids, and the two are
 * joined into a WorkbookIndex. Both parts count their texts against one IndexBudget.
 */
#include "spreadsheet/WorkbookIndex.h"

#include "files/SystemErrors.h"
#include "spreadsheet/ReadingLimits.h"
#include "spreadsheet/WorkbookArchive.h"
#include "spreadsheet/XmlPart.h"
#include "text/Quoted.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace spreadsheet {

namespace {

constexpr const char* kWorkbookEntry = "xl/workbook.xml";
constexpr const char* kRelationshipsEntry = "xl/_rels/workbook.xml.rels";

// The texts the index keeps, counted against kMaxWorkbookIndexBytes.
class IndexBudget {
public:
    // False when `text` would take the index past the limit.
    bool take(std::string_view text)
    {
        // The overhead is charged for each text, whatever its length. The sum is kept after a
        // refusal, so once the limit is passed later texts are refused too.
        used_ += text.size() + kSharedStringOverhead;
        return used_ <= kMaxWorkbookIndexBytes;
    }

private:
    size_t used_ = 0;
};

std::string tooLongIndex()
{
    return "список листов книги длиннее " + std::to_string(kMaxWorkbookIndexBytes >> 20) + " МБ";
}

// xl/workbook.xml: the sheets in order, with their relationship ids, and
// the date system.
class WorkbookPart : public XmlPart {
public:
    // The budget is held by reference so that both parts draw on the same sum; it must outlive
    // them.
    explicit WorkbookPart(IndexBudget& budget) : budget_(budget) {}

    struct Sheet {
        std::string name;
        std::string relationship;
    };
    std::vector<Sheet> sheets;
    bool from1904 = false;

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name == "workbookPr") {
            const XML_Char* date1904 = attribute(attributes, "date1904");
            // Without the attribute, or with any other value, dates count from 1900.
            from1904 = date1904 && (std::strcmp(date1904, "1") == 0 || std::strcmp(date1904, "true") == 0);
        } else if (name == "sheet") {
            const XML_Char* sheetName = attribute(attributes, "name");
            const XML_Char* id = attribute(attributes, "id");
            // A missing attribute becomes an empty text, so the sheet still keeps its place in the
            // order.
            Sheet sheet{sheetName ? sheetName : "", id ? id : ""};
            if (budget_.take(sheet.name) && budget_.take(sheet.relationship))
                sheets.push_back(std::move(sheet));
            else
                stop(PartError::Kind::Limit, tooLongIndex());
        }
    }
    void end(std::string_view) override {}

private:
    IndexBudget& budget_;
};

// xl/_rels/workbook.xml.rels: where each relationship id points, and the
// parts of the shared strings and the styles.
class RelationshipsPart : public XmlPart {
public:
    explicit RelationshipsPart(IndexBudget& budget) : budget_(budget) {}

    std::map<std::string, std::string, std::less<>> targets;
    std::string sharedStrings;
    std::string styles;

protected:
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name != "Relationship")
            return;
        const XML_Char* id = attribute(attributes, "Id");
        const XML_Char* target = attribute(attributes, "Target");
        // A relationship without an id or a target leads nowhere and is passed over, at no cost to
        // the budget.
        if (!id || !target)
            return;
        if (!budget_.take(id) || !budget_.take(target)) {
            stop(PartError::Kind::Limit, tooLongIndex());
            return;
        }
        // If an id is repeated, the last target stands.
        targets[id] = target;
        const std::string_view type = attribute(attributes, "Type") ? attribute(attributes, "Type") : "";
        // The type is a long URI whose beginning differs between the transitional and the strict
        // form of Office Open XML, so only its ending is compared.
        if (type.ends_with("/sharedStrings"))
            sharedStrings = target;
        else if (type.ends_with("/styles"))
            styles = target;
    }
    void end(std::string_view) override {}

private:
    IndexBudget& budget_;
};

// The entry a relationship target names, from the folder of workbook.xml.
std::string entryOf(const std::string& target)
{
    // "/xl/styles.xml" loses its slash, "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and "xl/styles.xml" stays as it is.
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    return target.rfind("xl/", 0) == 0 ? target : "xl/" + target;
}

// What the first bytes of the file say, before it is taken for a zip file.
enum class Signature { Zip, Compound, Other };

Signature fileSignature(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw SpreadsheetError("не удалось открыть " + text::quoted(path) + ": " + files::systemErrorText(errno));
    std::array<unsigned char, 8> bytes{};
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    // An encrypted workbook, and an Excel 97-2003 one, is an OLE compound file.
    static constexpr std::array<unsigned char, 8> kCompound{0xD0, 0xCF, 0x11, 0xE0,
                                                            0xA1, 0xB1, 0x1A, 0xE1};
    // The count is compared as well, so a file shorter than the signature cannot match.
    if (read == bytes.size() && bytes == kCompound)
        return Signature::Compound;
    // These four bytes open the header of a zip file's first entry. An empty archive starts with
    // another record and so counts as Other.
    if (read >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4)
        return Signature::Zip;
    return Signature::Other;
}

}  // namespace

WorkbookIndex openWorkbook(const std::string& path, Archive& archive)
{
    switch (fileSignature(path)) {
    case Signature::Compound:
        throw SpreadsheetError("книга " + text::quoted(path) +
                               " защищена паролем или сохранена в старом формате Excel 97-2003 "
                               "(.xls): снимите пароль и сохраните её как книгу Excel (.xlsx)");
    case Signature::Other:
        throw notWorkbook(path);
    case Signature::Zip:
        break;
    }
    // The file begins as a zip file but its directory cannot be read. The directory lies at the
    // end, so a file cut short comes here.
    if (!archive.opened())
        throw damagedWorkbook(path, "архив не читается");
    // Asked before parsing, so that the user hears of the password and not of damage.
    if (archive.encrypted(kWorkbookEntry))
        throw protectedWorkbook(path);

    IndexBudget budget;
    WorkbookPart workbook(budget);
    RelationshipsPart relationships(budget);
    try {
        if (!workbook.parseWhole(archive, kWorkbookEntry)) {
            // A zip file without a workbook part may be an OpenDocument file, which names its type
            // in this entry. The full type of a spreadsheet is 46 characters, so 64 bytes hold it.
            const std::optional<std::string> mimetype = archive.head("mimetype", 64);
            if (mimetype && mimetype->find("opendocument.spreadsheet") != std::string::npos) {
                throw SpreadsheetError("файл " + text::quoted(path) +
                                       " - таблица OpenDocument (.ods), а не книга Excel (.xlsx): "
                                       "сохраните её как книгу Excel (.xlsx)");
            }
            throw notWorkbook(path);
        }
        // The result is not needed: without this part the sheets get empty entries, and the shared
        // strings and styles keep their default names.
        relationships.parseWhole(archive, kRelationshipsEntry);
    } catch (const PartError& e) {
        // The SpreadsheetErrors thrown inside the block are not PartErrors and pass through
        // unchanged.
        throw unreadablePart(path, {}, e);
    }
    // Callers may count on at least one sheet; SheetReader takes the first without a check.
    if (workbook.sheets.empty())
        throw notWorkbook(path);

    WorkbookIndex index;
    index.from1904 = workbook.from1904;
    for (WorkbookPart::Sheet& sheet : workbook.sheets) {
        const auto target = relationships.targets.find(sheet.relationship);
        // An id without a target leaves the entry empty. This is no error here, so the sheet names
        // can still be listed, and it is reported when that sheet is opened.
        index.sheets.push_back(
            {std::move(sheet.name), target == relationships.targets.end() ? "" : entryOf(target->second)});
    }
    // The default name in WorkbookIndex is replaced only when the workbook names a part itself.
    if (!relationships.sharedStrings.empty())
        index.sharedStringsEntry = entryOf(relationships.sharedStrings);
    if (!relationships.styles.empty())
        index.stylesEntry = entryOf(relationships.styles);
    return index;
}

}  // namespace spreadsheet
