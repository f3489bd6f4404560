#pragma once

#include "platform/graphics/Color.h"

#include <QString>

// Every text of the colour chooser, seen and heard. The chooser is the
// platform's dialog, so it speaks the user's language rather than the main
// window's: Portuguese under a Portuguese locale, English under any other.
struct ChooserTexts {
    TLanguage language;
    const char* title;
    const char* basicColors;
    const char* customColors;
    const char* defineCustomColors;
    const char* ok;
    const char* cancel;
    const char* sample;
    // Hue, saturation, luminance, red, green, blue.
    const char* boxes[6];
    const char* addToCustomColors;
    // Followed by the swatch's place in its grid, from 1.
    const char* basicColor;
    const char* customColor;
    // With the hue and the saturation in place of %1 and %2.
    const char* hueSaturation;
    const char* luminance;
    const char* currentColor;
    // Said once the user confirms, with the colour in place of %1.
    const char* chosen;

    // The texts of the language the user's locale (LC_ALL, LC_MESSAGES,
    // LANG, as the toolkit reads them) names.
    static const ChooserTexts& ForUser();
    static const ChooserTexts& For(TLanguage language);

    // How the chooser names a colour: the one way the program says colours,
    // capitalised as a name on its own.
    QString Color(TColor color) const;
};

// A caption as it is heard: without the "&" that marks its mnemonic ("&&"
// stands for one "&").
QString WithoutMnemonic(const QString& caption);
