#pragma once

#include <array>
#include <string_view>

// The built-in input texts, exactly as the window shows them (decimal comma,
// UTF-8): the soil types, the parameters of sand, the characteristics of the
// standard wells, and the initial well height and water level. The window
// fills its controls from them, the batch checker the values a row leaves out.
namespace calc::presets {

// The soil type box lists "песок" (the values below) and "произвольный"
// (values typed by the user); the diameter box lists the standard wells and
// "произвольный" too.
inline constexpr std::string_view kSand = "песок";
inline constexpr std::string_view kFreeEntry = "произвольный";

// The well height H and the groundwater level H0 the window starts with, m.
inline constexpr std::string_view kInitialWellHeight = "2";
inline constexpr std::string_view kInitialWaterLevel = "1,5";

// The soil colour factor of the drawing, set by the soil type: the dry soil
// is drawn in trunc(factor × 0xC0C0C0).
inline constexpr float kSandColourFactor = 0.04f;
inline constexpr float kFreeSoilColourFactor = 0.08f;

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
