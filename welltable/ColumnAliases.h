#pragma once

#include "welltable/Columns.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace welltable {

// A Russian name of a column, as people write it at the top of a table.
struct ColumnAlias {
    std::string_view alias;
    Column column;
};

// The Russian names a table's header may give its columns besides the batch
// checker's own, as Excel users write them (README.md, «Списки колодцев»,
// shows the same table). The batch checker and the window's lists both take
// them.
inline constexpr std::array<ColumnAlias, 53> kColumnAliases{{
    {"Имя", Column::Name},
    {"Название", Column::Name},
    {"Наименование", Column::Name},
    {"Колодец", Column::Name},
    {"Грунт", Column::Soil},
    {"Тип грунта", Column::Soil},
    {"γ", Column::Gamma},
    {"Объемный вес грунта", Column::Gamma},
    {"φ", Column::Phi},
    {"Угол внутреннего трения", Column::Phi},
    {"φ0", Column::Phi0},
    {"Угол внешнего трения", Column::Phi0},
    {"φ'", Column::PhiGw},
    {"Угол внутреннего трения ГВ", Column::PhiGw},
    {"φ0'", Column::Phi0Gw},
    {"Угол внешнего трения ГВ", Column::Phi0Gw},
    {"γ'", Column::GammaGw},
    {"Объемный вес грунта ГВ", Column::GammaGw},
    {"Диаметр", Column::Diameter},
    {"Диаметр колодца", Column::Diameter},
    {"m_кин", Column::MKin},
    {"Масса кинеты", Column::MKin},
    {"m_кол", Column::MKol},
    {"Масса кольца", Column::MKol},
    {"m_кон", Column::MKon},
    {"Масса конуса", Column::MKon},
    {"h_кин", Column::HKin},
    {"Высота кинеты", Column::HKin},
    {"h_кол", Column::HKol},
    {"Высота кольца", Column::HKol},
    {"h_кон", Column::HKon},
    {"Высота конуса", Column::HKon},
    {"h_тел", Column::HTel},
    {"Высота телескопа", Column::HTel},
    {"Наружный диаметр", Column::DOuter},
    {"Диаметр телескопа", Column::DTelescope},
    {"Высота колодца", Column::H},
    {"Глубина колодца", Column::H},
    {"УГВ", Column::H0},
    {"Уровень грунтовых вод", Column::H0},
    {"m_доп", Column::MDop},
    {"Доп. масса", Column::MDop},
    {"Дополнительная масса", Column::MDop},
    {"Доп масса", Column::MDop},
    {"Отметка земли", Column::ZGround},
    {"Отметка поверхности", Column::ZGround},
    {"Отметка люка", Column::ZGround},
    {"Отметка дна", Column::ZBottom},
    {"Отметка дна колодца", Column::ZBottom},
    {"Отметка УГВ", Column::ZGw},
    {"Отметка грунтовых вод", Column::ZGw},
    {"Сеть", Column::Network},
    {"Примечание", Column::Note},
}};

// The column a header cell names: the batch checker's name exactly as it is
// spelt (D and d differ by case alone), or else its name or a Russian alias
// with the case, the blanks, "ё" for "е" and "ϕ" for "φ" ignored.
std::optional<Column> columnOfHeader(std::string_view text);

// A header's text as names are compared: in lower case (ASCII and Russian
// letters) without blanks (the no-break space among them), "ё" as "е", the
// phi symbol "ϕ" and the Greek capitals as the letters "φ" and "γ".
std::string comparableHeaderText(std::string_view text);

// The first Russian name of `column` in kColumnAliases: what a column the
// user's table did not have is called when the window adds it.
std::string_view russianNameOf(Column column);

// The Russian names of every column.
ColumnNames russianColumnNames();

}  // namespace welltable
