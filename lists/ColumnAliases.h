#pragma once

#include "cli/BatchColumns.h"

#include <array>
#include <optional>
#include <string_view>

namespace lists {

// A Russian name of a column, as people write it at the top of a table.
struct ColumnAlias {
    std::string_view alias;
    cli::Column column;
};

// The Russian names a list's header may give its columns besides the batch
// checker's own (README.md, «Списки колодцев», shows the same table).
inline constexpr std::array<ColumnAlias, 44> kColumnAliases{{
    {"Имя", cli::Column::Name},
    {"Название", cli::Column::Name},
    {"Наименование", cli::Column::Name},
    {"Колодец", cli::Column::Name},
    {"Грунт", cli::Column::Soil},
    {"Тип грунта", cli::Column::Soil},
    {"γ", cli::Column::Gamma},
    {"Объемный вес грунта", cli::Column::Gamma},
    {"φ", cli::Column::Phi},
    {"Угол внутреннего трения", cli::Column::Phi},
    {"φ0", cli::Column::Phi0},
    {"Угол внешнего трения", cli::Column::Phi0},
    {"φ'", cli::Column::PhiGw},
    {"Угол внутреннего трения ГВ", cli::Column::PhiGw},
    {"φ0'", cli::Column::Phi0Gw},
    {"Угол внешнего трения ГВ", cli::Column::Phi0Gw},
    {"γ'", cli::Column::GammaGw},
    {"Объемный вес грунта ГВ", cli::Column::GammaGw},
    {"Диаметр", cli::Column::Diameter},
    {"Диаметр колодца", cli::Column::Diameter},
    {"m_кин", cli::Column::MKin},
    {"Масса кинеты", cli::Column::MKin},
    {"m_кол", cli::Column::MKol},
    {"Масса кольца", cli::Column::MKol},
    {"m_кон", cli::Column::MKon},
    {"Масса конуса", cli::Column::MKon},
    {"h_кин", cli::Column::HKin},
    {"Высота кинеты", cli::Column::HKin},
    {"h_кол", cli::Column::HKol},
    {"Высота кольца", cli::Column::HKol},
    {"h_кон", cli::Column::HKon},
    {"Высота конуса", cli::Column::HKon},
    {"h_тел", cli::Column::HTel},
    {"Высота телескопа", cli::Column::HTel},
    {"Наружный диаметр", cli::Column::DOuter},
    {"Диаметр телескопа", cli::Column::DTelescope},
    {"Высота колодца", cli::Column::H},
    {"Глубина колодца", cli::Column::H},
    {"УГВ", cli::Column::H0},
    {"Уровень грунтовых вод", cli::Column::H0},
    {"m_доп", cli::Column::MDop},
    {"Доп. масса", cli::Column::MDop},
    {"Дополнительная масса", cli::Column::MDop},
    {"Доп масса", cli::Column::MDop},
}};

// The column a header cell names: the batch checker's name exactly as it is
// spelt (D and d differ by case alone), or else its name or a Russian alias
// with the case, the blanks, "ё" for "е" and "ϕ" for "φ" ignored.
std::optional<cli::Column> columnOfHeader(std::string_view text);

}  // namespace lists
