#include "spreadsheet/ResultsWorkbook.h"

#include "files/AtomicOutputFile.h"
#include "spreadsheet/WritableText.h"
#include "text/Quoted.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <optional>

namespace spreadsheet {

namespace {

// The light red fill a spreadsheet gives cells that fail a rule.
constexpr lxw_color_t kFailingFill = 0xFFC7CE;
constexpr lxw_color_t kFailingText = 0x9C0006;

SpreadsheetError writeError(const std::string& path, const std::string& reason)
{
    return SpreadsheetError("не удалось записать файл " + text::quoted(path) + ": " + reason);
}

// Writes `text` into the cell as the cell can hold it (WritableText.h): a
// text cut to Excel's limit gets a note saying so.
void writeText(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column, const std::string& text,
               lxw_format* format)
{
    const std::optional<WritableText> writable = writableText(text);
    worksheet_write_string(worksheet, row, column, writable ? writable->text.c_str() : text.c_str(), format);
    if (writable && writable->cutFrom)
        worksheet_write_comment(worksheet, row, column, cutTextNote(*writable->cutFrom).c_str());
}

}  // namespace

struct ResultsWorkbook::State {
    std::string path;
    // The workbook is written under the temporary name of this file, which
    // takes its place (and its permissions) on save.
    std::optional<files::AtomicOutputFile> file;
    std::vector<ResultsColumn> columns;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* worksheet = nullptr;
    // Each column's cell format, plain and failing.
    std::vector<lxw_format*> plain, failing;
    lxw_row_t nextRow = 1;
};

ResultsWorkbook::ResultsWorkbook(std::string path, std::string sheetName,
                                 std::vector<ResultsColumn> columns)
    : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.path = std::move(path);
    s.columns = std::move(columns);
    // The folder is tried first, so that a file that cannot be made is
    // reported here in the user's words.
    try {
        s.file.emplace(s.path);
    } catch (const std::runtime_error& e) {
        throw SpreadsheetError(e.what());
    }
    // Rows go to the file as they come: memory stays bounded for any table.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    s.workbook = workbook_new_opt(s.file->temporaryPath().c_str(), &options);
    if (!s.workbook)
        throw writeError(s.path, "не удалось начать книгу");
    s.worksheet = workbook_add_worksheet(s.workbook, sheetName.c_str());
    if (!s.worksheet) {
        workbook_close(s.workbook);
        s.workbook = nullptr;
        throw writeError(s.path, "недопустимое имя листа " + text::quoted(sheetName));
    }

    lxw_format* header = workbook_add_format(s.workbook);
    format_set_bold(header);
    format_set_text_wrap(header);
    format_set_align(header, LXW_ALIGN_VERTICAL_TOP);
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ResultsColumn& column = s.columns[i];
        for (bool failing : {false, true}) {
            lxw_format* format = workbook_add_format(s.workbook);
            if (!column.numberFormat.empty())
                format_set_num_format(format, column.numberFormat.c_str());
            if (failing) {
                format_set_bg_color(format, kFailingFill);
                format_set_font_color(format, kFailingText);
            }
            (failing ? s.failing : s.plain).push_back(format);
        }
        const auto col = static_cast<lxw_col_t>(i);
        worksheet_set_column(s.worksheet, col, col, column.width, nullptr);
        writeText(s.worksheet, 0, col, column.header, header);
    }
    worksheet_freeze_panes(s.worksheet, 1, 0);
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
    const std::vector<lxw_format*>& formats = failing ? s.failing : s.plain;
    const size_t count = std::min(cells.size(), s.columns.size());
    // A failing row is filled across the table, its empty cells too.
    const size_t filled = failing ? s.columns.size() : count;
    for (size_t i = 0; i < filled; ++i) {
        const auto col = static_cast<lxw_col_t>(i);
        const SheetCell empty;
        const SheetCell& cell = i < count ? cells[i] : empty;
        switch (cell.kind) {
        case SheetCell::Kind::Number:
            worksheet_write_number(s.worksheet, s.nextRow, col, cell.number, formats[i]);
            break;
        case SheetCell::Kind::Text:
        case SheetCell::Kind::Date:
            writeText(s.worksheet, s.nextRow, col, cell.text, formats[i]);
            break;
        case SheetCell::Kind::Empty:
            if (failing)
                worksheet_write_blank(s.worksheet, s.nextRow, col, formats[i]);
            break;
        }
    }
    ++s.nextRow;
}

void ResultsWorkbook::save()
{
    State& s = *state_;
    if (!s.columns.empty())
        worksheet_autofilter(s.worksheet, 0, 0, s.nextRow - 1,
                             static_cast<lxw_col_t>(s.columns.size() - 1));
    const lxw_error closed = workbook_close(s.workbook);
    s.workbook = nullptr;
    if (closed != LXW_NO_ERROR)
        throw writeError(s.path, lxw_strerror(closed));
    try {
        s.file->commit();
    } catch (const std::runtime_error& e) {
        throw SpreadsheetError(e.what());
    }
}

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
