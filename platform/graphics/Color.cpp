/*
 * Puts a colour into words in either language: SpokenColor looks for an exact match among the
 * named ones and otherwise falls back on ColorName, which spells out the three components.
 */
#include "platform/graphics/Color.h"

namespace {

struct Named {
    TColor color;
    // Feminine in Portuguese, as they follow "cor".
    const char* portuguese;
    const char* english;
};

// Accented letters are written as UTF-8 bytes. A hex escape takes in every hex digit after it, so
// a following letter from a to f would need a split literal.
constexpr Named kNamed[] = {
    {RGB(0, 0, 0), "preta", "black"},
    {RGB(128, 0, 0), "bord\xC3\xB4", "maroon"},
    {RGB(0, 128, 0), "verde", "green"},
    {RGB(128, 128, 0), "oliva", "olive"},
    {RGB(0, 0, 128), "azul-marinho", "navy"},
    {RGB(128, 0, 128), "roxa", "purple"},
    {RGB(0, 128, 128), "azul-petr\xC3\xB3leo", "teal"},
    {RGB(128, 128, 128), "cinzenta", "grey"},
    {RGB(192, 192, 192), "prateada", "silver"},
    {RGB(255, 0, 0), "vermelha", "red"},
    {RGB(0, 255, 0), "verde-lima", "lime"},
    {RGB(255, 255, 0), "amarela", "yellow"},
    {RGB(0, 0, 255), "azul", "blue"},
    {RGB(255, 0, 255), "magenta", "magenta"},
    {RGB(0, 255, 255), "ciano", "cyan"},
    {RGB(255, 255, 255), "branca", "white"},
};

} // namespace

std::string ColorName(TColor c, TLanguage language) {
    const bool english = language == TLanguage::English;
    return (english ? "red " : "vermelho ") + std::to_string(GetRValue(c)) +
           (english ? ", green " : ", verde ") + std::to_string(GetGValue(c)) +
           (english ? ", blue " : ", azul ") + std::to_string(GetBValue(c));
}

std::string SpokenColor(TColor c, TLanguage language) {
    for (const Named& named : kNamed) {
        // The mask drops the top byte, which is zero in the table's colours. A near miss such as
        // RGB(254, 0, 0) matches no entry and becomes "vermelho 254, verde 0, azul 0".
        if (named.color == (c & clWhite)) {
            return language == TLanguage::English ? named.english : named.portuguese;
        }
    }
    return ColorName(c, language);
}
