#pragma once

#include "calc/InputTexts.h"
#include "cli/CsvRecordReader.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The columns of the batch checker's input table.
enum class Column {
    Name, Soil, Gamma, Phi, Phi0, PhiGw, Phi0Gw, GammaGw, Diameter,
    MKin, MKol, MKon, HKin, HKol, HKon, HTel, DOuter, DTelescope, H, H0, MDop,
    Count
};

inline constexpr std::array<std::string_view, static_cast<size_t>(Column::Count)> kColumnNames{
    "name", "soil",  "gamma", "phi",   "phi0",  "phi_gw", "phi0_gw", "gamma_gw", "diameter",
    "m_kin", "m_kol", "m_kon", "h_kin", "h_kol", "h_kon", "h_tel",   "D",        "d",
    "H",     "H0",    "m_dop"};

// The columns of the soil table's rows 1 to 6 and of the well table's rows
// 1 to 9 (calc::InputTexts::soil and ::well), which a preset fills.
inline constexpr std::array<Column, 6> kSoilColumns{Column::Gamma, Column::Phi,    Column::Phi0,
                                                    Column::PhiGw, Column::Phi0Gw, Column::GammaGw};
inline constexpr std::array<Column, 9> kWellColumns{Column::MKin, Column::MKol,   Column::MKon,
                                                    Column::HKin, Column::HKol,   Column::HKon,
                                                    Column::HTel, Column::DOuter, Column::DTelescope};

// A header that cannot be used: an unknown or a repeated column.
class HeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a row cannot become the inputs of a check: the message starts with
// "строка N: " and names the column, if one is at fault.
struct RowProblem {
    std::string message;
    std::optional<Column> column;
};

inline std::string_view columnName(Column column) { return kColumnNames[static_cast<size_t>(column)]; }

// One row's inputs: the texts a user would have typed into the window, and
// the soil type chosen, which gives the drawing its soil colour.
struct RowInputs {
    calc::InputTexts texts;
    bool freeSoil = false;  // "произвольный" rather than "песок"
    // The soil type and diameter boxes as the window would show them.
    std::string soilTypeText;
    std::string diameterText;
    // The presets the soil and the well table hold, with the box's text
    // (nothing: the row's own texts). A row of the same preset as the row
    // before copies nothing.
    const void* soilPreset = nullptr;
    const void* wellPreset = nullptr;
};

// Where each column stands in the rows, from the header record.
class ColumnLayout {
public:
    explicit ColumnLayout(const CsvRecord& header);  // throws HeaderError

    // Fills `inputs` with the row's texts as a user would have typed them
    // into the window: the soil and well presets fill the tables, absent H
    // and H0 take the window's initial texts, an absent or empty m_dop leaves
    // the switch off. Every member is written, so one RowInputs serves row
    // after row without new memory. The problem when the row cannot be read
    // (`inputs` is then partly written), nothing when it was.
    std::optional<RowProblem> readInputs(const CsvRecord& row, RowInputs& inputs) const;

    // The row's name, empty when the column is absent or the row is short.
    std::string_view name(const CsvRecord& row) const;

    // The column whose text `unconvertible` is, among those the calculation
    // converts, in the order it converts them (H0, H, d, D, h_tel, h_kon,
    // h_kin, h_kol, gamma, gamma_gw, phi, phi0, phi_gw, phi0_gw, m_kin, m_kol,
    // m_kon, m_dop): the first that came from the row, does not convert, and
    // reads `unconvertible`. Nothing when no column of the row holds it.
    std::optional<Column> unconvertibleColumn(const RowInputs& inputs,
                                              std::string_view unconvertible) const;

private:
    std::optional<std::string_view> field(const CsvRecord& row, Column column) const;

    std::array<std::optional<size_t>, static_cast<size_t>(Column::Count)> index_;
    size_t columnCount_ = 0;
};

// The header and one example row: the default case of the window.
std::string templateText();

}  // namespace cli
