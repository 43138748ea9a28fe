#pragma once

#include <QRgb>

#include <cmath>
#include <cstdint>

namespace scheme {

// The drawing's palette is written as colour numbers 0x00BBGGRR (blue in the
// high byte), as the soil colour is computed from one.
constexpr QRgb colourFromNumber(uint32_t number)
{
    return qRgb(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                static_cast<int>((number >> 16) & 0xFF));
}

inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
// Water-saturated soil: 15780518 = RGB 166, 202, 240.
inline constexpr QRgb kSkyBlue = colourFromNumber(15780518);

// The dry soil is drawn in trunc(factor × 0xC0C0C0) of the soil type's colour
// factor (calc/Presets.h): RGB 202, 181, 7 for sand and 148, 107, 15 otherwise.
inline QRgb soilColour(double soilColourFactor)
{
    constexpr double kSilver = 0xC0C0C0;
    const double number = std::trunc(soilColourFactor * kSilver);
    return colourFromNumber(number > 0 ? static_cast<uint32_t>(std::fmod(number, 0x1000000)) : 0);
}

}  // namespace scheme
