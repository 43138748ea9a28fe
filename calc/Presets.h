#pragma once

#include <array>
#include <string_view>

// The built-in input texts, exactly as the window shows them in its tables
// (decimal comma, UTF-8): the parameters of sand and the characteristics of
// the standard wells. The window fills its tables from them, the batch
// checker its rows that name a preset.
namespace calc::presets {

// Sand, soil table rows 1 to 6: γ in kN/m³; φ, φ0, φ', φ0' in degrees;
// γ' in kN/m³.
inline constexpr std::array<std::string_view, 6> kSandValues{"18", "40", "22", "25", "20", "12"};

struct StandardWell {
    std::string_view diameter;  // mm, as the diameter box lists it
    // Well table rows 1 to 9: m_кин, m_кол, m_кон in kg; h_кин, h_кол, h_кон,
    // h_тел, D, d in m.
    std::array<std::string_view, 9> values;
};

// The standard wells in the order of the diameter box.
inline constexpr std::array<StandardWell, 3> kStandardWells{{
    {"630", {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"}},
    {"800", {"48,5", "21,1", "6,7", "0,6", "0,5", "0,23", "0,3", "0,91", "0,63"}},
    {"1000", {"67,8", "25,8", "24,9", "0,6", "0,5", "0,23", "0,3", "1,11", "0,63"}},
}};

}  // namespace calc::presets
