#pragma once
// The twelve gases of the mixture: short name, report name and the three
// constants of the specific heat a + b 10^-3 t - c 10^-6 t^2 (kcal per kg mol
// and deg C, t in deg C), held in single precision.

#include <array>
#include <optional>
#include <string_view>

namespace enthalpy::model {

inline constexpr int kGasCount = 12;

// Row of the water vapour (its latent heat) in the table, counting from 0.
inline constexpr int kWaterIndex = 6;

struct Gas {
  std::string_view shortName;    // "H2", as the command line names it
  std::string_view displayName;  // "(H2) Hydrogen", as the printed report names it
  float a;
  float b;
  float c;
};

inline constexpr std::array<Gas, kGasCount> kGasTable = {{
    {"H2", "(H2) Hydrogen", 6.92f, 0.153f, -0.279f},
    {"O2", "(O2) Oxygen", 6.95f, 2.326f, 0.77f},
    {"N2", "(N2) Nitrogen", 6.77f, 1.631f, 0.345f},
    {"Air", "Air", 6.81f, 1.777f, 0.434f},
    {"CO", "(CO) Carbon Monoxide", 6.79f, 1.84f, 0.459f},
    {"CO2", "(CO2) Carbon Dioxide", 9.0f, 7.183f, 2.475f},
    {"H2O", "(H2O) Water Vapor", 7.76f, 3.096f, 0.343f},
    {"NO", "(NO) Nitric Oxide", 6.83f, 2.102f, 0.612f},
    {"SO2", "(SO2) Sulfur Dioxide", 9.29f, 9.334f, 6.38f},
    {"HCl", "(HCl) Hydrogen Chloride", 6.45f, 1.975f, 0.547f},
    // Methane's b is three orders below the others and is used as it stands.
    {"CH4", "(CH4) Methane", 8.381272f, 0.0062532f, 0.0f},
    {"HBr", "(HBr) Hydrogen Bromide", 6.45f, 1.975f, 0.547f},
}};

// The row of a gas by its short name, in any case ("co2", "AIR").
std::optional<int> FindGas(std::string_view shortName);

}  // namespace enthalpy::model
