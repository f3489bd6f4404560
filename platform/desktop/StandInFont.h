#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// A text a layout puts into a box of its own, "&" marking the accelerator.
struct TextInBox {
    QString text;
    QSize box;
};

// The families tried, best first, where a layout names a font the machine
// lacks: Liberation Sans is drawn to the metrics the layouts were made with,
// the others are at hand on any Debian desktop.
QStringList StandInFamilies();

// Whether the machine has a family of that very name. Unlike the toolkit's
// own test it asks the font configuration for no alias: an alias is matched
// to whatever font is near, not measured against the layout's texts, and
// each lookup runs through all of the configuration's rules again.
bool Installed(const QString& family);

// The first installed of `families`, else the family of the system's own font.
QString FirstInstalled(const QStringList& families);

// The font that stands in for a missing one of `pixelSize`: the first
// installed of `families` in which every text fits its box. Where none fits,
// the first installed one at the largest smaller size at which they all do.
QFont StandInFont(const QStringList& families, int pixelSize, const std::vector<TextInBox>& texts);

// Whether every text fits its box in `font`.
bool TextsFit(const QFont& font, const std::vector<TextInBox>& texts);
