#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

// Every input of a check, in the order of the window: the soil table's rows,
// the well table's rows, then the edits of the parameter panel.
enum class Input : uint8_t {
    UnitWeight,  // soil table: γ, ϕ, ϕ0, ϕ', ϕ0', γ'
    FrictionInner,
    FrictionOuter,
    FrictionInnerGw,
    FrictionOuterGw,
    UnitWeightGw,
    MassKineta,  // well table: m_кин, m_кол, m_кон, h_кин, h_кол, h_кон, h_тел, D, d
    MassRing,
    MassCone,
    HeightKineta,
    HeightRing,
    HeightCone,
    HeightTelescope,
    DiameterOuter,
    DiameterTelescope,
    WellHeight,  // H
    WaterLevel,  // H0
    ExtraMass,   // m_доп
};

// The name of an input as the user finds it in the window: the table and the
// row's symbol ("Параметры грунта, ϕ0"), or the edit's caption ("Высота
// колодца H").
std::string_view inputName(Input input);

// The input a row of InputTexts::soil or InputTexts::well holds.
inline constexpr Input soilInput(int row) { return static_cast<Input>(row); }
inline constexpr Input wellInput(int row)
{
    return static_cast<Input>(static_cast<int>(Input::MassKineta) + row);
}

}  // namespace calc
