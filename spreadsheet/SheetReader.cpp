/*
 * Opens a workbook, picks one sheet and hands out its rows one at a time. The constructor loads
 * the shared strings and the styles whole, since cells are read with their help, and leaves the
 * sheet's own entry open in the archive. next() then alternates between taking a finished row and
 * parsing a further piece of that entry. A PartError met on the way is turned into a
 * SpreadsheetError that names the workbook and the sheet.
 */
#include "spreadsheet/SheetReader.h"

#include "spreadsheet/DateStyles.h"
#include "spreadsheet/SharedStrings.h"
#include "spreadsheet/WorkbookArchive.h"
#include "spreadsheet/WorkbookErrors.h"
#include "spreadsheet/WorkbookIndex.h"
#include "spreadsheet/WorksheetPart.h"
#include "text/Quoted.h"

namespace spreadsheet {

namespace {

// The sheet `name` of the workbook (empty: the first).
const SheetEntry& chosenSheet(const std::string& path, const WorkbookIndex& index, const std::string& name)
{
    // front() relies on openWorkbook, which throws for a workbook without sheets.
    if (name.empty())
        return index.sheets.front();
    // The names are gathered during the search so that the message can list what the workbook does
    // hold.
    std::string names;
    for (const SheetEntry& sheet : index.sheets) {
        if (sheet.name == name)
            return sheet;
        names += (names.empty() ? "" : ", ") + text::quoted(sheet.name);
    }
    throw SpreadsheetError("в книге " + text::quoted(path) + " нет листа " + text::quoted(name) +
                           "; листы книги: " + names);
}

}  // namespace

struct SheetReader::State {
    // Members are initialised in the order of their declaration, and index must come after
    // archive, because openWorkbook reads through it.
    explicit State(const std::string& path) : path(path), archive(path), index(openWorkbook(path, archive)) {}

    std::string path;
    Archive archive;
    WorkbookIndex index;
    std::string sheetName;
    SharedStrings sharedStrings;
    DateStyles styles;
    std::unique_ptr<WorksheetPart> sheet;
    bool ended = false;
    long rows = 0;
};

SheetReader::SheetReader(const std::string& path, const std::string& sheetName)
    : state_(std::make_unique<State>(path))
{
    State& s = *state_;
    const SheetEntry& sheet = chosenSheet(path, s.index, sheetName);
    // Set before the parts are read, so that the handler below can name the sheet.
    s.sheetName = sheet.name;
    try {
        s.sharedStrings.parseWhole(s.archive, s.index.sharedStringsEntry);
        s.styles.parseWhole(s.archive, s.index.stylesEntry);
        s.sheet = std::make_unique<WorksheetPart>(s.sharedStrings, s.styles, s.index.from1904);
        // Opened last: the archive holds one entry open at a time, and opening another part
        // afterwards would close this one. An empty entry means that the workbook's relationships
        // gave the sheet no part.
        if (sheet.entry.empty() || !s.archive.open(sheet.entry))
            throw PartError(PartError::Kind::Damaged, "его часть не найдена в архиве");
    } catch (const PartError& e) {
        throw unreadablePart(path, s.sheetName, e);
    }
}

SheetReader::~SheetReader() = default;

const std::string& SheetReader::sheetName() const { return state_->sheetName; }

void SheetReader::limitColumns(size_t limit) { state_->sheet->limitColumns(limit); }

bool SheetReader::next(SheetRow& row)
{
    State& s = *state_;
    try {
        for (;;) {
            // Finished rows are taken before more is parsed, since one piece may complete several.
            // After the last piece the loop comes back here once more, so its rows are handed out
            // before `ended` breaks the loop.
            if (s.sheet->takeRow(row)) {
                ++s.rows;
                return true;
            }
            if (s.ended)
                break;
            s.ended = s.sheet->parseFrom(s.archive);
        }
    } catch (const PartError& e) {
        // Keeps a later call from parsing on after a failure.
        s.ended = true;
        throw unreadablePart(s.path, s.sheetName, e);
    }
    // Rows are not known in advance, so an empty sheet shows itself only at the end, by the count
    // of rows handed out.
    if (s.rows == 0)
        throw SpreadsheetError("лист " + text::quoted(s.sheetName) + " книги " + text::quoted(s.path) + " пуст");
    return false;
}

std::vector<std::string> workbookSheetNames(const std::string& path)
{
    Archive archive(path);
    const WorkbookIndex index = openWorkbook(path, archive);
    std::vector<std::string> names;
    for (const SheetEntry& sheet : index.sheets)
        names.push_back(sheet.name);
    return names;
}

}  // namespace spreadsheet
