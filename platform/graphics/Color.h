#pragma once

#include <cstdint>
#include <string>

// An RGB colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;

constexpr std::uint8_t GetRValue(TColor c) {
    return c & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor c) {
    return (c >> 16) & 0xFF;
}
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor{r} | (TColor{g} << 8) | (TColor{b} << 16);
}

// The languages the program speaks: the main window's, and the colour
// dialog's other one.
enum class TLanguage { Portuguese, English };

// "vermelho 255, verde 0, azul 0": a colour by its red, green and blue values,
// as it is read out to someone who cannot see it.
std::string ColorName(TColor c, TLanguage language = TLanguage::Portuguese);
// How every colour is said, in a sentence after "cor" and on a swatch alike:
// the word for one of the sixteen standard colours ("preta", "azul-marinho";
// "black", "navy"), else ColorName().
std::string SpokenColor(TColor c, TLanguage language = TLanguage::Portuguese);
