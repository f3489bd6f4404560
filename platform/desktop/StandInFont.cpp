/*
 * Finds a replacement for a missing font by measuring the layout's texts against their boxes.
 * StandInFont tries the installed families at the wanted size first; if none fits, it settles on
 * the family FirstInstalled gives and shrinks that one pixel by pixel.
 */
#include "platform/desktop/StandInFont.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace {

QFont Sized(const QString& family, int pixelSize) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QStringList StandInFamilies() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
            QStringLiteral("DejaVu Sans")};
}

bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString FirstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(families.begin(), families.end(), [&](const QString& f) {
        return installed.contains(f, Qt::CaseInsensitive);
    });
    return found != families.end() ? *found
                                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

bool TextsFit(const QFont& font, const std::vector<TextInBox>& texts) {
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&metrics](const TextInBox& boxed) {
        // The flag keeps a single "&" out of the measured width, as it is drawn as an underline.
        const QSize needed = metrics.size(Qt::TextShowMnemonic, boxed.text);
        return needed.width() <= boxed.box.width() && needed.height() <= boxed.box.height();
    });
}

QFont StandInFont(const QStringList& families, int pixelSize, const std::vector<TextInBox>& texts) {
    for (const QString& family : families) {
        const QFont font = Sized(family, pixelSize);
        if (Installed(family) && TextsFit(font, texts)) {
            return font;
        }
    }
    const QString fallback = FirstInstalled(families);
    int size = pixelSize;
    // Stops at 1, the least pixel size a QFont takes, so the loop ends even where a text cannot
    // fit; the font is then returned at that size.
    while (size > 1 && !TextsFit(Sized(fallback, size), texts)) {
        --size;
    }
    return Sized(fallback, size);
}
