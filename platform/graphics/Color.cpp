/*
 * Puts a colour into Portuguese words. A table lookup gives the single word for a standard colour
 * and falls back on the list of channel amounts, so every value yields some text.
 */
#include "platform/graphics/Color.h"

#include <utility>

std::string ColorName(TColor c) {
    return "vermelho " + std::to_string(GetRValue(c)) + ", verde " + std::to_string(GetGValue(c)) +
           ", azul " + std::to_string(GetBValue(c));
}

std::string SpokenColor(TColor c) {
    // Feminine, as they follow "cor".
    static const std::pair<TColor, const char*> kNamed[] = {
        {RGB(0, 0, 0), "preta"},
        {RGB(128, 0, 0), "bord\xC3\xB4"},
        {RGB(0, 128, 0), "verde"},
        {RGB(128, 128, 0), "oliva"},
        {RGB(0, 0, 128), "azul-marinho"},
        {RGB(128, 0, 128), "roxa"},
        {RGB(0, 128, 128), "azul-petr\xC3\xB3leo"},
        {RGB(128, 128, 128), "cinzenta"},
        {RGB(192, 192, 192), "prateada"},
        {RGB(255, 0, 0), "vermelha"},
        {RGB(0, 255, 0), "verde-lima"},
        {RGB(255, 255, 0), "amarela"},
        {RGB(0, 0, 255), "azul"},
        {RGB(255, 0, 255), "magenta"},
        {RGB(0, 255, 255), "ciano"},
        {RGB(255, 255, 255), "branca"},
    };
    for (const auto& [color, name] : kNamed) {
        // The mask drops the top byte, which is no part of the colour: 0x010000FF compares as
        // 0x0000FF and gives "vermelha". ColorName() ignores that byte too, since each channel
        // getter keeps eight bits.
        if (color == (c & clWhite)) {
            return name;
        }
    }
    return ColorName(c);
}
