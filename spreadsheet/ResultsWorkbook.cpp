#include "spreadsheet/ResultsWorkbook.h"

#include "files/AtomicOutputFile.h"
#include "files/SystemErrors.h"
#include "spreadsheet/WritableText.h"
#include "spreadsheet/WriterErrors.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace spreadsheet {

namespace {

// The light red fill a spreadsheet gives cells that fail a rule.
constexpr lxw_color_t kFailingFill = 0xFFC7CE;
constexpr lxw_color_t kFailingText = 0x9C0006;
// Excel's longest sheet name, in characters.
constexpr size_t kMaxSheetNameCharacters = 31;
// More decimals than a double holds digits are shown in General format.
constexpr int kMaxShownDecimals = 15;

SpreadsheetError writeError(const std::string& path, const std::string& reason)
{
    return SpreadsheetError(files::writeFailure(path, reason));
}

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t count)
{
    size_t end = 0;
    for (size_t characters = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && characters++ == count)
            break;
    }
    return text.substr(0, end);
}

size_t characterCount(const std::string& text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// "Результаты (2)": the sheet that goes on from `first`, within Excel's length.
std::string continuationName(const std::string& first, size_t number)
{
    const std::string suffix = " (" + std::to_string(number) + ")";
    return firstCharacters(first, kMaxSheetNameCharacters - characterCount(suffix)) + suffix;
}

// "0", "0.0", "0.00": the spreadsheet's format of a number with `decimals`.
std::string decimalsFormat(int decimals)
{
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

}  // namespace

struct ResultsWorkbook::State {
    std::string path;
    // The workbook is written under the temporary name of this file, which
    // takes its place (and its permissions) on save.
    std::optional<files::AtomicOutputFile> file;
    std::vector<ResultsColumn> columns;
    ResultsWorkbookOptions options;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* worksheet = nullptr;
    std::vector<std::string> sheetNames;
    lxw_format* header = nullptr;
    // Each column's cell format, plain and failing; the formats of numbers
    // shown with decimals of their own, made as they are first needed.
    std::vector<lxw_format*> plain, failing;
    using DecimalFormats = std::array<lxw_format*, kMaxShownDecimals + 1>;
    std::vector<DecimalFormats> plainDecimals, failingDecimals;  // per column, by decimals
    lxw_row_t nextRow = 1;
    bool completed = false;

    // Throws unless the library's call succeeded.
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw writeError(path, writerErrorText(error, errno));
    }
    lxw_format* newFormat(const std::string& numberFormat, bool failingRow);
    lxw_format* formatOf(size_t column, const SheetCell& cell, bool failingRow);
    void startSheet(const std::string& name);
    void finishSheet();
    void writeText(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format);
};

lxw_format* ResultsWorkbook::State::newFormat(const std::string& numberFormat, bool failingRow)
{
    lxw_format* format = workbook_add_format(workbook);
    if (!format)
        throw writeError(path, writerErrorText(LXW_ERROR_MEMORY_MALLOC_FAILED, 0));
    if (!numberFormat.empty())
        format_set_num_format(format, numberFormat.c_str());
    if (failingRow) {
        format_set_bg_color(format, kFailingFill);
        format_set_font_color(format, kFailingText);
    }
    return format;
}

lxw_format* ResultsWorkbook::State::formatOf(size_t column, const SheetCell& cell, bool failingRow)
{
    const int decimals = cell.kind == SheetCell::Kind::Number ? cell.writtenDecimals : -1;
    if (decimals < 0 || decimals > kMaxShownDecimals)
        return (failingRow ? failing : plain)[column];
    lxw_format*& format = (failingRow ? failingDecimals : plainDecimals)[column][decimals];
    if (!format)
        format = newFormat(decimalsFormat(decimals), failingRow);
    return format;
}

// Writes `text` into the cell as the cell can hold it (WritableText.h): a
// text cut to Excel's limit gets a note saying so.
void ResultsWorkbook::State::writeText(lxw_row_t row, lxw_col_t column, const std::string& text,
                                       lxw_format* format)
{
    const std::optional<WritableText> writable = writableText(text);
    check(worksheet_write_string(worksheet, row, column,
                                 writable ? writable->text.c_str() : text.c_str(), format));
    if (writable && writable->cutFrom)
        check(worksheet_write_comment(worksheet, row, column, cutTextNote(*writable->cutFrom).c_str()));
}

void ResultsWorkbook::State::startSheet(const std::string& name)
{
    check(workbook_validate_sheet_name(workbook, name.c_str()));
    errno = 0;
    worksheet = workbook_add_worksheet(workbook, name.c_str());
    // A valid name leaves the temporary file of the sheet's rows, or memory.
    if (!worksheet)
        throw writeError(path, writerErrorText(errno != 0 ? LXW_ERROR_CREATING_TMPFILE
                                                          : LXW_ERROR_MEMORY_MALLOC_FAILED,
                                               errno));
    sheetNames.push_back(name);
    nextRow = 1;
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto col = static_cast<lxw_col_t>(i);
        check(worksheet_set_column(worksheet, col, col, columns[i].width, nullptr));
        writeText(0, col, columns[i].header, header);
    }
    worksheet_freeze_panes(worksheet, 1, 0);
}

// The filter over the sheet's rows, and its last row written to the
// temporary file of its rows, whose write errors the library would not tell.
void ResultsWorkbook::State::finishSheet()
{
    if (!columns.empty())
        check(worksheet_autofilter(worksheet, 0, 0, nextRow - 1,
                                   static_cast<lxw_col_t>(columns.size() - 1)));
    lxw_worksheet_write_single_row(worksheet);
    std::FILE* rows = worksheet->optimize_tmpfile;
    errno = 0;
    if (rows && (std::fflush(rows) != 0 || std::ferror(rows)))
        throw writeError(path, writerErrorText(LXW_ERROR_CREATING_TMPFILE, errno));
}

ResultsWorkbook::ResultsWorkbook(std::string path, std::string sheetName,
                                 std::vector<ResultsColumn> columns, ResultsWorkbookOptions options)
    : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.path = std::move(path);
    s.columns = std::move(columns);
    s.options = options;
    s.options.rowsPerSheet = std::clamp<size_t>(s.options.rowsPerSheet, 1, kRowsPerSheet);
    // The folder is tried first, so that a file that cannot be made is
    // reported here in the user's words.
    try {
        s.file.emplace(s.path, files::AtomicOutputFile::Writer::ByName);
    } catch (const std::runtime_error& e) {
        throw SpreadsheetError(e.what());
    }
    // Rows go to the file as they come: memory stays bounded for any table.
    lxw_workbook_options workbookOptions{};
    workbookOptions.constant_memory = LXW_TRUE;
    workbookOptions.use_zip64 = LXW_TRUE;
    s.workbook = workbook_new_opt(s.file->temporaryPath().c_str(), &workbookOptions);
    if (!s.workbook)
        throw writeError(s.path, writerErrorText(LXW_ERROR_MEMORY_MALLOC_FAILED, 0));

    s.header = workbook_add_format(s.workbook);
    format_set_bold(s.header);
    format_set_text_wrap(s.header);
    format_set_align(s.header, LXW_ALIGN_VERTICAL_TOP);
    try {
        for (const ResultsColumn& column : s.columns) {
            s.plain.push_back(s.newFormat(column.numberFormat, false));
            s.failing.push_back(s.newFormat(column.numberFormat, true));
        }
        s.plainDecimals.assign(s.columns.size(), {});
        s.failingDecimals.assign(s.columns.size(), {});
        s.startSheet(sheetName);
    } catch (const SpreadsheetError&) {
        workbook_close(s.workbook);
        throw;
    }
}

ResultsWorkbook::~ResultsWorkbook()
{
    // The file, dropped uncommitted, takes its temporary name away.
    if (state_ && state_->workbook)
        workbook_close(state_->workbook);
}

void ResultsWorkbook::addRow(const std::vector<SheetCell>& cells, bool failing)
{
    State& s = *state_;
    if (s.nextRow > s.options.rowsPerSheet) {
        s.finishSheet();
        s.startSheet(continuationName(s.sheetNames.front(), s.sheetNames.size() + 1));
    }
    const size_t count = std::min(cells.size(), s.columns.size());
    // A failing row is filled across the table, its empty cells too.
    const size_t filled = failing ? s.columns.size() : count;
    for (size_t i = 0; i < filled; ++i) {
        const auto col = static_cast<lxw_col_t>(i);
        const SheetCell empty;
        const SheetCell& cell = i < count ? cells[i] : empty;
        lxw_format* format = s.formatOf(i, cell, failing);
        switch (cell.kind) {
        case SheetCell::Kind::Number:
            s.check(worksheet_write_number(s.worksheet, s.nextRow, col, cell.number, format));
            break;
        case SheetCell::Kind::Text:
        case SheetCell::Kind::Date:
            s.writeText(s.nextRow, col, cell.text, format);
            break;
        case SheetCell::Kind::Empty:
            if (failing)
                s.check(worksheet_write_blank(s.worksheet, s.nextRow, col, format));
            break;
        }
    }
    ++s.nextRow;
}

void ResultsWorkbook::complete()
{
    State& s = *state_;
    if (s.completed)
        return;
    s.completed = true;
    s.finishSheet();
    errno = 0;
    const lxw_error closed = workbook_close(s.workbook);
    const int systemError = errno;
    s.workbook = nullptr;
    if (closed != LXW_NO_ERROR)
        throw writeError(s.path, writerErrorText(closed, systemError));
    try {
        s.file->complete();
    } catch (const std::runtime_error& e) {
        throw SpreadsheetError(e.what());
    }
}

void ResultsWorkbook::save()
{
    complete();
    try {
        state_->file->commit();
    } catch (const std::runtime_error& e) {
        throw SpreadsheetError(e.what());
    }
}

const std::vector<std::string>& ResultsWorkbook::sheetNames() const { return state_->sheetNames; }

void writeResultsWorkbook(const std::string& path, const std::string& sheetName,
                          const std::vector<ResultsColumn>& columns,
                          const std::vector<std::vector<SheetCell>>& rows,
                          const std::vector<bool>& failing)
{
    ResultsWorkbook workbook(path, sheetName, columns);
    for (size_t i = 0; i < rows.size(); ++i)
        workbook.addRow(rows[i], i < failing.size() && failing[i]);
    workbook.save();
}

}  // namespace spreadsheet
