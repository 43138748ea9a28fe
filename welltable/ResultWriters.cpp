#include "welltable/ResultWriters.h"

#include "welltable/ColumnLayout.h"
#include "welltable/CsvFields.h"
#include "welltable/InputColumns.h"
#include "welltable/JsonNumbers.h"

#include "calc/CalcErrors.h"
#include "calc/FlotationCaseFields.h"
#include "calc/NumberText.h"
#include "calc/Verdict.h"
#include "text/Utf8.h"
#include "design/DesignAnalysis.h"
#include "design/DesignTexts.h"
#include "spreadsheet/ResultsWorkbook.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <optional>
#include <vector>

namespace welltable {

namespace {

using calc::FlotationCase;

void writeInteger(OutputBuffer& out, long value)
{
    char* start = out.room(24);
    out.advance(std::to_chars(start, start + 24, value).ptr);
}

void writeFixed(OutputBuffer& out, float value, int decimals)
{
    char* start = out.room(calc::fixedNumberTextCapacity(decimals));
    out.advance(calc::writeFixedNumberText(start, value, decimals));
}

// True for the bytes a JSON string holds as they are: printable ASCII but
// the quote and the backslash.
bool isPlainJsonByte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// A JSON string; bytes that are not UTF-8 become U+FFFD so the line stays valid.
void writeJsonString(OutputBuffer& out, std::string_view text)
{
    out << '"';
    for (size_t i = 0; i < text.size();) {
        size_t plain = i;
        while (plain < text.size() && isPlainJsonByte(static_cast<unsigned char>(text[plain])))
            ++plain;
        if (plain > i) {
            out << text.substr(i, plain - i);
            i = plain;
            continue;
        }
        const char c = text[i];
        const size_t length = text::utf8SequenceLength(text, i);
        if (length == 0) {
            out << "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out << escape;
        } else {
            out << text.substr(i, length);
        }
        i += length;
    }
    out << '"';
}

// The shortest digits that read back as the same float (JsonNumbers.h).
void writeJsonFloat(OutputBuffer& out, float value)
{
    char* start = out.room(kJsonNumberCapacity);
    out.advance(writeJsonNumber(start, value));
}

// The verdict's report text, made once for each of the eight verdicts.
std::string_view verdictText(const calc::Verdict& verdict)
{
    static const std::array<std::string, 8> kTexts = [] {
        std::array<std::string, 8> texts;
        for (int key = 0; key < 8; ++key)
            texts[key] = calc::verdictReportText(
                calc::Verdict{(key & 1) != 0, (key & 2) != 0, (key & 4) != 0});
        return texts;
    }();
    return kTexts[(verdict.met ? 1 : 0) | (verdict.greaterSign ? 2 : 0) |
                  (verdict.reasonShown ? 4 : 0)];
}

// The CSV's numbers: N, G_k, G_gr, F, T, n with the report's decimals.
struct CsvValue {
    float FlotationCase::*member;
    int decimals;
};

std::array<CsvValue, 6> csvValues()
{
    std::array<CsvValue, 6> values{{{&FlotationCase::ringCount, 0},
                                    {&FlotationCase::wellWeight, 0},
                                    {&FlotationCase::soilWeight, 0},
                                    {&FlotationCase::buoyancyForce, 0},
                                    {&FlotationCase::frictionForce, 0},
                                    {&FlotationCase::stabilityFactor, 0}}};
    for (CsvValue& value : values)
        value.decimals = calc::reportDecimals(value.member);
    return values;
}

// The JSON keys with their punctuation: `"name":` after the first, `,"name":`
// after the others.
template <typename Fields>
std::vector<std::string> jsonKeys(const Fields& fields, bool firstInObject)
{
    std::vector<std::string> keys;
    for (const auto& field : fields) {
        keys.push_back((firstInObject && keys.empty() ? "\"" : ",\"") + std::string(field.name) +
                       "\":");
    }
    return keys;
}

// The design answers: the printed value, or the words where there is none.
void writeDesignCsvFields(OutputBuffer& out, const design::DesignAnalysis& analysis)
{
    for (const std::string& text :
         {design::requiredMassText(analysis.mass), design::concreteMassText(analysis.mass),
          design::criticalLevelText(analysis.level)}) {
        out << ';';
        writeCsvField(out, text);
    }
}

void writeSensitivityCase(OutputBuffer& out, const design::SensitivityCase& moved)
{
    out << "{\"value\":";
    writeJsonFloat(out, moved.value);
    out << ",\"n\":";
    writeJsonString(out, design::sensitivityFactorText(moved));
    out << ",\"verdict\":";
    if (moved.computed)
        writeJsonString(out, design::sensitivityVerdictText(moved));
    else
        out << "null";
    out << '}';
}

// {"from":"0,430","to":"0,430","reason":"высота конуса равна нулю"}
void writeUncomputable(OutputBuffer& out, const std::string& from, const std::string& to,
                       const design::CalculationFault& fault)
{
    out << "{\"from\":";
    writeJsonString(out, from);
    out << ",\"to\":";
    writeJsonString(out, to);
    out << ",\"reason\":";
    writeJsonString(out, design::faultReasonText(fault));
    out << '}';
}

// The levels and the mass at which the check cannot be computed, each list
// of such objects.
void writeUncomputableJson(OutputBuffer& out, const design::DesignAnalysis& analysis)
{
    out << ",\"H0_uncomputable\":[";
    const char* separator = "";
    for (const design::UncomputableLevels& levels : analysis.level.uncomputable) {
        out << separator;
        const auto [first, last] = design::uncomputableLevelsRange(levels);
        writeUncomputable(out, first, last, levels.fault);
        separator = ",";
    }
    out << ']';
    if (analysis.level.unlistedUncomputable > 0)
        out << ",\"H0_uncomputable_unlisted\":" << std::to_string(analysis.level.unlistedUncomputable);
    out << ",\"m_dop_uncomputable\":[";
    if (analysis.mass.uncomputable) {
        const std::string mass = design::requiredMassText(analysis.mass);
        writeUncomputable(out, mass, mass, *analysis.mass.uncomputable);
    }
    out << ']';
}

void writeDesignJson(OutputBuffer& out, const design::DesignAnalysis& analysis)
{
    out << ",\"design\":{\"m_dop_required\":";
    writeJsonString(out, design::requiredMassText(analysis.mass));
    out << ",\"m_dop_concrete\":";
    writeJsonString(out, design::concreteMassText(analysis.mass));
    out << ",\"H0_critical\":";
    writeJsonString(out, design::criticalLevelText(analysis.level));
    writeUncomputableJson(out, analysis);
    out << ",\"sensitivity\":[";
    for (size_t i = 0; i < analysis.sensitivity.size(); ++i) {
        const design::SensitivityRow& row = analysis.sensitivity[i];
        out << (i == 0 ? "" : ",") << "{\"parameter\":";
        writeJsonString(out, design::sensitiveInputSymbol(row.input));
        out << ",\"minus\":";
        writeSensitivityCase(out, row.minus);
        out << ",\"plus\":";
        writeSensitivityCase(out, row.plus);
        out << ",\"smallest_n\":";
        if (row.smallestFactor)
            writeJsonString(out, design::smallestFactorText(row));
        else
            out << "null";
        out << '}';
    }
    out << "]}";
}

// The design answers of a well the water does not reach: none is needed.
void writeNoDesignNeededJson(OutputBuffer& out)
{
    out << ",\"design\":{\"m_dop_required\":";
    writeJsonString(out, kNoAnswerNeeded);
    out << ",\"m_dop_concrete\":";
    writeJsonString(out, kNoAnswerNeeded);
    out << ",\"H0_critical\":";
    writeJsonString(out, kNoAnswerNeeded);
    out << ",\"H0_uncomputable\":[],\"m_dop_uncomputable\":[],\"sensitivity\":[]}";
}

}  // namespace

CsvResultWriter::CsvResultWriter(OutputBuffer& output, bool design, bool inputs)
    : output_(output), design_(design), inputs_(inputs)
{
    if (!inputs_)
        writeHeader();
}

void CsvResultWriter::begin(const ColumnLayout& layout)
{
    if (!inputs_)
        return;
    inputColumns_ = inputColumnsOf(layout);
    for (Column column : inputColumns_) {
        writeCsvField(output_, layout.nameOf(column));
        output_ << ';';
    }
    writeHeader();
}

void CsvResultWriter::writeHeader()
{
    output_ << (inputs_ ? "" : "name;") << "waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error";
    if (design_)
        output_ << ";m_dop_required;m_dop_concrete;H0_critical";
    output_ << '\n';
}

void CsvResultWriter::write(const RowOutcome& outcome)
{
    static const std::array<CsvValue, 6> kValues = csvValues();
    if (inputs_) {
        for (Column column : inputColumns_) {
            writeCsvTextField(output_, inputTextOf(outcome, column));
            output_ << ';';
        }
    } else {
        writeCsvTextField(output_, outcome.name);
        output_ << ';';
    }
    const RowState state = outcome.state();
    switch (state) {
    case RowState::Computed: {
        const FlotationCase& c = outcome.record;
        writeInteger(output_, c.waterZone);
        output_ << ';';
        for (const CsvValue& value : kValues) {
            writeFixed(output_, c.*value.member, value.decimals);
            output_ << ';';
        }
        const calc::Verdict verdict = calc::decideVerdict(c);
        output_ << calc::verdictSignText(verdict) << ';' << verdictText(verdict) << ';';
        break;
    }
    case RowState::WaterBelowBottom:
        // No numbers, no sign, and no error: the verdict alone.
        output_ << ";;;;;;;;" << kWaterBelowBottomVerdict << ';';
        break;
    case RowState::Failed:
        output_ << ";;;;;;;;;";
        writeCsvField(output_, *outcome.error);
        break;
    }
    if (design_ && state == RowState::WaterBelowBottom)
        output_ << ';' << kNoAnswerNeeded << ';' << kNoAnswerNeeded << ';' << kNoAnswerNeeded;
    else if (design_ && outcome.design)
        writeDesignCsvFields(output_, *outcome.design);
    output_ << '\n';
    output_.endRow();
}

JsonLinesWriter::JsonLinesWriter(OutputBuffer& output, bool design)
    : output_(output),
      design_(design),
      floatKeys_(jsonKeys(calc::kFloatFields, true)),
      intKeys_(jsonKeys(calc::kIntFields, false)),
      textKeys_(jsonKeys(calc::kReportValues, true)),
      lastNumbers_(calc::kFloatFields.size())
{
}

void JsonLinesWriter::writeRecordNumber(WrittenNumber& last, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (last.length == 0 || bits != last.bits) {
        last.bits = bits;
        last.length = static_cast<uint8_t>(writeJsonNumber(last.text, value) - last.text);
    }
    output_ << std::string_view(last.text, last.length);
}

void JsonLinesWriter::write(const RowOutcome& outcome)
{
    const FlotationCase& c = outcome.record;
    output_ << "{\"line\":";
    writeInteger(output_, outcome.line);
    output_ << ",\"name\":";
    writeJsonString(output_, outcome.name);
    const RowState state = outcome.state();
    output_ << ",\"error\":";
    if (state == RowState::Failed)
        writeJsonString(output_, *outcome.error);
    else
        output_ << "null";
    output_ << ",\"inputStatus\":";
    writeInteger(output_, c.inputStatus);
    output_ << ",\"column\":";
    if (outcome.column)
        writeJsonString(output_, *outcome.column);
    else
        output_ << "null";
    output_ << ",\"record\":{";
    for (size_t i = 0; i < calc::kFloatFields.size(); ++i) {
        output_ << floatKeys_[i];
        writeRecordNumber(lastNumbers_[i], c.*calc::kFloatFields[i].member);
    }
    for (size_t i = 0; i < calc::kIntFields.size(); ++i) {
        output_ << intKeys_[i];
        writeInteger(output_, c.*calc::kIntFields[i].member);
    }
    output_ << '}';

    if (outcome.computed()) {
        // The report's value texts (ReportValueTexts::FormatReportValues),
        // written in place: digits, comma, sign and exponent need no escape.
        output_ << ",\"texts\":{";
        for (size_t i = 0; i < calc::kReportValues.size(); ++i) {
            output_ << textKeys_[i] << '"';
            writeFixed(output_, c.*calc::kReportValues[i].member, calc::kReportValues[i].decimals);
            output_ << '"';
        }
        const calc::Verdict verdict = calc::decideVerdict(c);
        output_ << "},\"verdict\":{\"sign\":";
        writeJsonString(output_, calc::verdictSignText(verdict));
        output_ << ",\"text\":";
        writeJsonString(output_, verdictText(verdict));
        output_ << ",\"reasonShown\":" << (verdict.reasonShown ? "true" : "false") << '}';
    } else if (state == RowState::WaterBelowBottom) {
        output_ << ",\"texts\":null,\"verdict\":{\"sign\":null,\"text\":";
        writeJsonString(output_, kWaterBelowBottomVerdict);
        output_ << ",\"reasonShown\":false}";
    } else {
        output_ << ",\"texts\":null,\"verdict\":null";
    }
    if (design_ && state == RowState::WaterBelowBottom)
        writeNoDesignNeededJson(output_);
    else if (design_ && outcome.design)
        writeDesignJson(output_, *outcome.design);
    output_ << "}\n";
    output_.endRow();
}

namespace {

using spreadsheet::SheetCell;

// "0", "0.0", "0.00": the spreadsheet's format of a number with `decimals`.
std::string decimalsFormat(int decimals)
{
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

// A printed value as a number cell of that very value; words stay text.
SheetCell printedCell(const std::string& text)
{
    try {
        return SheetCell::ofNumber(calc::parseNumber(text));
    } catch (const calc::ConversionError&) {
        return SheetCell::ofText(text);
    }
}

// The workbook's columns: the inputs, then the result table's.
std::vector<spreadsheet::ResultsColumn> xlsxColumns(const ColumnLayout& layout,
                                                    const std::vector<Column>& inputs, bool design)
{
    std::vector<spreadsheet::ResultsColumn> columns;
    for (Column column : inputs)
        columns.push_back({layout.nameOf(column), "", column == Column::Name ? 16.0 : 10.0});
    columns.push_back({"waterZone", "0", 10});
    const char* const kNames[] = {"N", "G_k", "G_gr", "F", "T", "n"};
    const std::array<CsvValue, 6> values = csvValues();
    for (size_t i = 0; i < values.size(); ++i)
        columns.push_back({kNames[i], decimalsFormat(values[i].decimals), 10});
    columns.push_back({"sign", "", 6});
    columns.push_back({"verdict", "", 40});
    columns.push_back({"error", "", 60});
    if (design) {
        columns.push_back({"m_dop_required", "0.0", 14});
        columns.push_back({"m_dop_concrete", "0.0", 14});
        columns.push_back({"H0_critical", "0.000", 14});
    }
    return columns;
}

}  // namespace

struct XlsxResultWriter::State {
    State(std::string path, bool design) : path(std::move(path)), design(design) {}

    std::string path;
    bool design;
    std::vector<Column> inputs;
    std::optional<spreadsheet::ResultsWorkbook> workbook;
    std::vector<SheetCell> cells;  // refilled for every row
};

XlsxResultWriter::XlsxResultWriter(const std::string& path, bool design)
    : state_(std::make_unique<State>(path, design))
{
}

XlsxResultWriter::~XlsxResultWriter() = default;

void XlsxResultWriter::begin(const ColumnLayout& layout)
{
    State& s = *state_;
    s.inputs = inputColumnsOf(layout);
    s.workbook.emplace(s.path, "Результаты", xlsxColumns(layout, s.inputs, s.design));
}

void XlsxResultWriter::write(const RowOutcome& outcome)
{
    static const std::array<CsvValue, 6> kValues = csvValues();
    State& s = *state_;
    if (!s.workbook)
        begin(outcome.layout ? *outcome.layout : ColumnLayout::ofEveryColumn());
    std::vector<SheetCell>& cells = s.cells;
    cells.clear();
    for (Column column : s.inputs)
        cells.push_back(inputCellOf(inputTextOf(outcome, column)));
    const size_t results = cells.size();
    constexpr size_t kResultColumns = 10;  // waterZone … error
    cells.resize(results + kResultColumns);
    const RowState state = outcome.state();
    if (state == RowState::Computed) {
        const FlotationCase& c = outcome.record;
        cells[results] = SheetCell::ofNumber(c.waterZone);
        std::string text;
        for (size_t i = 0; i < kValues.size(); ++i) {
            text.clear();
            calc::appendFixedNumberText(text, c.*kValues[i].member, kValues[i].decimals);
            cells[results + 1 + i] = printedCell(text);
        }
        const calc::Verdict verdict = calc::decideVerdict(c);
        cells[results + 7] = SheetCell::ofText(std::string(calc::verdictSignText(verdict)));
        cells[results + 8] = SheetCell::ofText(std::string(verdictText(verdict)));
    } else if (state == RowState::WaterBelowBottom) {
        cells[results + 8] = SheetCell::ofText(std::string(kWaterBelowBottomVerdict));
    } else {
        cells[results + 9] = SheetCell::ofText(*outcome.error);
    }
    if (s.design && state == RowState::WaterBelowBottom) {
        for (int i = 0; i < 3; ++i)
            cells.push_back(SheetCell::ofText(std::string(kNoAnswerNeeded)));
    } else if (s.design && outcome.design) {
        const design::DesignAnalysis& analysis = *outcome.design;
        cells.push_back(printedCell(design::requiredMassText(analysis.mass)));
        cells.push_back(printedCell(design::concreteMassText(analysis.mass)));
        cells.push_back(printedCell(design::criticalLevelText(analysis.level)));
    }
    s.workbook->addRow(cells, failsCheck(state, outcome.record));
}

void XlsxResultWriter::complete()
{
    State& s = *state_;
    if (!s.workbook)
        begin(ColumnLayout::ofEveryColumn());
    s.workbook->complete();
}

void XlsxResultWriter::finish()
{
    complete();
    state_->workbook->save();
}

std::vector<std::string> XlsxResultWriter::sheetNames() const
{
    return state_->workbook ? state_->workbook->sheetNames() : std::vector<std::string>();
}

}  // namespace welltable
