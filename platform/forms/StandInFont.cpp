/*
 * Chooses a font whose texts fit their boxes. The installed families are tried in the order given
 * at the wanted size, and the first that fits wins; failing that, the first installed family is
 * shrunk until its texts fit.
 */
#include "platform/forms/StandInFont.h"

#include <QFontDatabase>
#include <QFontInfo>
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

bool TextsFit(const QFont& font, const std::vector<BoxedText>& texts) {
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&metrics](const BoxedText& boxed) {
        // A mnemonic mark is not measured: "&Open" takes the width of "Open".
        const QSize needed = metrics.size(Qt::TextShowMnemonic, boxed.text);
        return needed.width() <= boxed.box.width() && needed.height() <= boxed.box.height();
    });
}

QFont StandInFont(const QStringList& families, int pixelSize, const std::vector<BoxedText>& texts) {
    QStringList installed;
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            installed.append(family);
        }
    }
    for (const QString& family : installed) {
        const QFont font = Sized(family, pixelSize);
        if (TextsFit(font, texts)) {
            return font;
        }
    }
    const QString fallback =
        installed.isEmpty() ? QFontInfo(Sized(QString(), pixelSize)).family() : installed.front();
    int size = pixelSize;
    // From 12, failing at 12 and 11 and fitting at 10, the result is 10. At 1 the search stops,
    // fit or not.
    while (size > 1 && !TextsFit(Sized(fallback, size), texts)) {
        --size;
    }
    return Sized(fallback, size);
}
