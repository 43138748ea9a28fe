#include "cli/ResultWriters.h"

#include "calc/FlotationCaseFields.h"
#include "calc/NumberText.h"
#include "calc/Verdict.h"
#include "cli/Utf8.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace cli {

namespace {

using calc::FlotationCase;

// A CSV field, quoted when it holds a separator, a quote or a line break.
void writeCsvField(OutputBuffer& out, std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char c : text) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

void writeValueText(OutputBuffer& out, const FlotationCase& c, float FlotationCase::*member)
{
    out << calc::fixedNumberText(c.*member, calc::reportDecimals(member));
}

// A JSON string; bytes that are not UTF-8 become U+FFFD so the line stays valid.
void writeJsonString(OutputBuffer& out, std::string_view text)
{
    out << '"';
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const size_t length = utf8SequenceLength(text, i);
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

// Nine significant digits read back to the same float.
void writeJsonFloat(OutputBuffer& out, float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                   std::chars_format::general, 9)
                         .ptr;
    out << std::string_view(buffer, static_cast<size_t>(end - buffer));
}

}  // namespace

CsvResultWriter::CsvResultWriter(OutputBuffer& output) : output_(output)
{
    output_ << "name;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error\n";
}

void CsvResultWriter::write(const RowOutcome& outcome)
{
    writeCsvField(output_, outcome.name);
    output_ << ';';
    if (outcome.computed()) {
        const FlotationCase& c = outcome.record;
        output_ << std::to_string(c.waterZone) << ';';
        for (auto member : {&FlotationCase::ringCount, &FlotationCase::wellWeight,
                            &FlotationCase::soilWeight, &FlotationCase::buoyancyForce,
                            &FlotationCase::frictionForce, &FlotationCase::stabilityFactor}) {
            writeValueText(output_, c, member);
            output_ << ';';
        }
        const calc::Verdict verdict = calc::decideVerdict(c);
        output_ << calc::verdictSignText(verdict) << ';' << calc::verdictReportText(verdict)
                << ';';
    } else {
        output_ << ";;;;;;;;;";
        writeCsvField(output_, *outcome.error);
    }
    output_ << '\n';
    output_.endRow();
}

void JsonLinesWriter::write(const RowOutcome& outcome)
{
    const FlotationCase& c = outcome.record;
    output_ << "{\"line\":" << std::to_string(outcome.line) << ",\"name\":";
    writeJsonString(output_, outcome.name);
    output_ << ",\"error\":";
    if (outcome.computed())
        output_ << "null";
    else
        writeJsonString(output_, *outcome.error);
    output_ << ",\"inputStatus\":" << std::to_string(c.inputStatus) << ",\"column\":";
    if (outcome.column)
        writeJsonString(output_, *outcome.column);
    else
        output_ << "null";
    output_ << ",\"record\":{";
    bool first = true;
    for (const auto& field : calc::kFloatFields) {
        output_ << (first ? "\"" : ",\"") << field.name << "\":";
        writeJsonFloat(output_, c.*field.member);
        first = false;
    }
    for (const auto& field : calc::kIntFields)
        output_ << ",\"" << field.name << "\":" << std::to_string(c.*field.member);
    output_ << '}';

    if (outcome.computed()) {
        texts_.FormatReportValues(c);
        output_ << ",\"texts\":{";
        for (size_t i = 0; i < calc::kReportValues.size(); ++i) {
            output_ << (i == 0 ? "\"" : ",\"") << calc::kReportValues[i].name << "\":";
            writeJsonString(output_, texts_.texts()[i]);
        }
        const calc::Verdict verdict = calc::decideVerdict(c);
        output_ << "},\"verdict\":{\"sign\":";
        writeJsonString(output_, calc::verdictSignText(verdict));
        output_ << ",\"text\":";
        writeJsonString(output_, calc::verdictReportText(verdict));
        output_ << ",\"reasonShown\":" << (verdict.reasonShown ? "true" : "false") << '}';
    } else {
        output_ << ",\"texts\":null,\"verdict\":null";
    }
    output_ << "}\n";
    output_.endRow();
}

}  // namespace cli
