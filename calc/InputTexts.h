#pragma once

#include <array>
#include <string>

namespace calc {

// The input texts of one check exactly as the user typed them (UTF-8).
// Nothing is converted or checked while they are entered.
struct InputTexts {
    // Soil table rows 1 to 6: γ, φ, φ0, φ', φ0', γ'.
    std::array<std::string, 6> soil;
    // Well table rows 1 to 9: m_кин, m_кол, m_кон, h_кин, h_кол, h_кон, h_тел, D, d.
    std::array<std::string, 9> well;
    std::string wellHeight;   // H
    std::string waterLevel;   // H0
    bool extraMassOn = false;  // the "additional mass" switch
    std::string extraMass;    // read only while the switch is on
};

// Zero-based indexes into InputTexts::soil and InputTexts::well, named after
// the row they hold.
namespace soil_row {
inline constexpr int unitWeight = 0, frictionInner = 1, frictionOuter = 2, frictionInnerGw = 3,
                     frictionOuterGw = 4, unitWeightGw = 5;
}
namespace well_row {
inline constexpr int massKineta = 0, massRing = 1, massCone = 2, heightKineta = 3, heightRing = 4,
                     heightCone = 5, heightTelescope = 6, diameterOuter = 7,
                     diameterTelescope = 8;
}

}  // namespace calc
