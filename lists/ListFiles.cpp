#include "lists/ListFiles.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "calc/Presets.h"
#include "cli/AtomicOutputFile.h"
#include "cli/BatchColumns.h"
#include "cli/BatchOptions.h"
#include "cli/ColumnAliases.h"
#include "cli/CsvRecordReader.h"
#include "cli/FileSystemCalls.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultWriters.h"
#include "cli/SheetRecords.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "spreadsheet/WorkbookReader.h"
#include "cli/Utf8.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lists {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string inGuillemets(std::string_view text) { return "«" + std::string(text) + "»"; }

bool isUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = cli::utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The letters of windows-1251 from 0x80 up, as Unicode code points.
constexpr char16_t kWindows1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t windows1251CodePoint(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return 0x0410 + (byte - 0xC0);  // А … я
    return kWindows1251High[byte - 0x80];
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text with `,` as the separator turned into the `;` the record reader
// knows: a `,` outside quotes separates; a field written without quotes
// that holds a `;` is quoted, so that its `;` stays text.
std::string withSemicolons(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::string field;
    const auto endField = [&out, &field] {
        if (!field.empty() && field.front() != '"' && field.find(';') != std::string::npos)
            out += '"' + field + '"';  // unquoted, so it holds no quote
        else
            out += field;
        field.clear();
    };
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            field += c;
        } else if (inQuotes) {
            field += c;
        } else if (c == ',') {
            endField();
            out += ';';
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            endField();
            out += c;
        } else {
            field += c;
        }
    }
    endField();
    return out;
}

std::string fileName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Ends each row the writer puts into the buffer, as the batch checker does.
class RowsEndedInBuffer : public cli::RowSink {
public:
    RowsEndedInBuffer(cli::RowSink& writer, cli::OutputBuffer& buffer)
        : writer_(writer), buffer_(buffer)
    {
    }
    void write(const cli::RowOutcome& outcome) override
    {
        writer_.write(outcome);
        buffer_.endRow();
    }

private:
    cli::RowSink& writer_;
    cli::OutputBuffer& buffer_;
};

void writeCsvField(std::string& out, std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

ListReading listFromTable(const std::vector<SourceRow>& table, std::string_view place)
{
    const std::string file(place);
    if (table.empty())
        throw ListError(file + ": нет строки заголовка");
    const SourceRow& header = table.front();
    auto headerError = [&](const std::string& text) {
        return ListError(file + ": строка " + std::to_string(header.line) + ": " + text);
    };
    if (header.error)
        throw ListError(file + ": " + *header.error);
    // Where each cell of a row goes; a trailing empty name (a `;` after the
    // last, as some programs end every line) is no column.
    std::vector<std::optional<Column>> columnOfCell;
    std::array<bool, kColumnCount> present{};
    for (size_t i = 0; i < header.cells.size(); ++i) {
        const std::string& name = header.cells[i];
        if (name.find_first_not_of(" \t") == std::string::npos) {
            if (i + 1 == header.cells.size() && i > 0) {
                columnOfCell.push_back(std::nullopt);
                continue;
            }
            throw headerError("столбец " + std::to_string(i + 1) + " без названия");
        }
        const std::optional<Column> column = cli::columnOfHeader(name);
        if (!column) {
            throw headerError("неизвестный столбец " + inGuillemets(name) +
                              " (ожидаются столбцы таблицы flotation-check --template "
                              "или их русские названия)");
        }
        if (present[static_cast<size_t>(*column)]) {
            throw headerError("столбец " + inGuillemets(cli::columnName(*column)) +
                              " указан дважды (" + inGuillemets(name) + ")");
        }
        present[static_cast<size_t>(*column)] = true;
        columnOfCell.push_back(column);
    }

    ListReading reading;
    for (size_t r = 1; r < table.size(); ++r) {
        const SourceRow& source = table[r];
        Row row;
        if (!present[static_cast<size_t>(Column::H)])
            cellOf(row, Column::H) = calc::presets::kInitialWellHeight;
        if (!present[static_cast<size_t>(Column::H0)])
            cellOf(row, Column::H0) = calc::presets::kInitialWaterLevel;
        std::optional<std::string> problem = source.error;
        for (size_t i = 0; i < source.cells.size(); ++i) {
            if (i < columnOfCell.size() && columnOfCell[i]) {
                cellOf(row, *columnOfCell[i]) = source.cells[i];
            } else if (!source.cells[i].empty() && !problem) {
                problem = "строка " + std::to_string(source.line) + ": полей " +
                          std::to_string(source.cells.size()) + ", а в заголовке столбцов " +
                          std::to_string(columnOfCell.size()) + "; лишнее отброшено";
            }
        }
        if (!problem) {
            const RowResult result = evaluateRow(row, source.line, false);
            if (!result.computed)
                problem = result.message;
        }
        if (problem)
            reading.problems.push_back(file + ": " + *problem);
        reading.list.insertRow(reading.list.rowCount(), std::move(row));
    }
    reading.list.setModified(false);
    return reading;
}

std::string decodeTableText(std::string bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.erase(0, kByteOrderMark.size());
    if (isUtf8(bytes))
        return bytes;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes)
        appendUtf8(text, windows1251CodePoint(static_cast<unsigned char>(c)));
    return text;
}

ListReading readCsvList(const std::string& path)
{
    std::ifstream input(cli::fsys::pathOf(path), std::ios::binary);
    std::string bytes;
    if (input)
        bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    if (!input && !input.eof())
        throw ListError("не удалось прочитать файл " + inGuillemets(path));
    std::string text = decodeTableText(std::move(bytes));
    const std::string_view firstLine = std::string_view(text).substr(0, text.find('\n'));
    if (firstLine.find(';') == std::string_view::npos &&
        firstLine.find(',') != std::string_view::npos)
        text = withSemicolons(text);

    cli::CsvRecordReader reader(std::move(text));
    std::vector<SourceRow> table;
    cli::CsvRecord record;
    while (reader.next(record))
        table.push_back({record.line, record.fields, record.error});
    return listFromTable(table, inGuillemets(fileName(path)));
}

ListReading readWorkbookList(const std::string& path, const std::string& sheetName)
{
    spreadsheet::Sheet sheet;
    try {
        sheet = spreadsheet::readWorkbookSheet(path, sheetName);
    } catch (const spreadsheet::SpreadsheetError& e) {
        throw ListError(e.what());
    }
    const std::string place = inGuillemets(fileName(path)) + ", лист " + inGuillemets(sheet.name);
    cli::SheetRecordSource records(sheet);
    std::vector<SourceRow> table;
    cli::CsvRecord record;
    try {
        while (records.next(record))
            table.push_back({record.line, record.fields, record.error});
    } catch (const cli::HeaderError& e) {
        throw ListError(place + ": " + e.what());
    }
    return listFromTable(table, place);
}

ListReading readList(const std::string& path, const std::string& sheetName)
{
    if (cli::isWorkbookPath(path))
        return readWorkbookList(path, sheetName);
    return readCsvList(path);
}

std::string csvListText(const WellList& list)
{
    std::string text(kByteOrderMark);
    for (size_t i = 0; i < kColumnCount; ++i)
        text += std::string(i ? ";" : "") + std::string(cli::kColumnNames[i]);
    text += "\r\n";
    for (size_t r = 0; r < list.rowCount(); ++r) {
        const Row& row = list.row(r);
        for (size_t i = 0; i < kColumnCount; ++i) {
            if (i)
                text += ';';
            writeCsvField(text, row[i]);
        }
        text += "\r\n";
    }
    return text;
}

void writeCsvList(const WellList& list, const std::string& path)
{
    cli::AtomicOutputFile file(path);
    const std::string text = csvListText(list);
    if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size())
        throw std::runtime_error("не удалось записать файл «" + path + "»");
    file.commit();
}

namespace {

// A cell of the list's workbook: a number cell where the text is one as the
// window shows numbers (so reading it back gives the same text), the text
// otherwise.
spreadsheet::SheetCell listCell(const std::string& text)
{
    try {
        const double value = calc::parseNumber(text);
        if (cli::numberCellText(value) == text)
            return spreadsheet::SheetCell::ofNumber(value);
    } catch (const calc::ConversionError&) {
        // not a number: kept as the text it is
    }
    return spreadsheet::SheetCell::ofText(text);
}

// Every row's outcome with its design answers, in list order, as the batch
// checker would hand it on from a table of these rows.
void forEachRowOutcome(const WellList& list, cli::RowSink& sink)
{
    for (size_t r = 0; r < list.rowCount(); ++r) {
        const long line = static_cast<long>(r) + 2;  // the header is line 1
        const RowResult result = evaluateRow(list.row(r), line, true);
        cli::RowOutcome outcome{line, list.cell(r, Column::Name), result.record, nullptr,
                                std::nullopt, std::nullopt};
        if (!result.computed) {
            outcome.error = result.message;
            if (result.column)
                outcome.column = cli::columnName(*result.column);
        }
        outcome.design = &result.design;
        sink.write(outcome);
    }
}

}  // namespace

void writeListWorkbook(const WellList& list, const std::string& path)
{
    std::vector<spreadsheet::ResultsColumn> columns;
    for (std::string_view name : cli::kColumnNames)
        columns.push_back({std::string(name), "", name == "name" ? 16.0 : 10.0});
    std::vector<std::vector<spreadsheet::SheetCell>> rows;
    rows.reserve(list.rowCount());
    for (size_t r = 0; r < list.rowCount(); ++r) {
        std::vector<spreadsheet::SheetCell>& cells = rows.emplace_back();
        for (const std::string& text : list.row(r))
            cells.push_back(listCell(text));
    }
    spreadsheet::writeResultsWorkbook(path, kListSheetName, columns, rows, {});
}

void writeList(const WellList& list, const std::string& path)
{
    if (cli::isWorkbookPath(path))
        writeListWorkbook(list, path);
    else
        writeCsvList(list, path);
}

void writeResultsCsv(const WellList& list, const std::string& path)
{
    cli::AtomicOutputFile file(path);
    {
        cli::OutputBuffer buffer(file.stream());
        buffer << kByteOrderMark;
        cli::CsvResultWriter writer(buffer, true);
        RowsEndedInBuffer rows(writer, buffer);
        forEachRowOutcome(list, rows);
        if (!buffer.finish())
            throw std::runtime_error("не удалось записать файл «" + path + "»");
    }
    file.commit();
}

void writeResultsWorkbook(const WellList& list, const std::string& path)
{
    cli::XlsxResultWriter writer(path, true);
    forEachRowOutcome(list, writer);
    writer.finish();
}

void writeResults(const WellList& list, const std::string& path)
{
    if (cli::isWorkbookPath(path))
        writeResultsWorkbook(list, path);
    else
        writeResultsCsv(list, path);
}

}  // namespace lists
