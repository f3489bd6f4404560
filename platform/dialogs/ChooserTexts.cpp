/*
 * Holds the chooser's wording as one constant table for each language and picks between them by
 * locale or by an explicit language. Callers get a reference to a table that lasts as long as the
 * program. Each table carries its own language, so colour names come out in the same one as the
 * captions.
 */
#include "platform/dialogs/ChooserTexts.h"

#include <QLocale>
#include <QStringList>

namespace {

// The boxes stand in the order the chooser lays out its number boxes; swapping two would label the
// wrong ones.
constexpr ChooserTexts kEnglish = {
    .language = TLanguage::English,
    .title = "Color",
    .basicColors = "&Basic colors:",
    .customColors = "&Custom colors:",
    .defineCustomColors = "&Define Custom Colors >>",
    .ok = "OK",
    .cancel = "Cancel",
    .sample = "Color",
    .boxes = {"Hu&e:", "&Sat:", "&Lum:", "&Red:", "&Green:", "Bl&ue:"},
    .addToCustomColors = "&Add to Custom Colors",
    .basicColor = "Basic color ",
    .customColor = "Custom color ",
    .hueSaturation = "Hue %1, saturation %2",
    .luminance = "Luminance",
    .currentColor = "Current color",
    .chosen = "Color chosen: %1",
};

// Each mnemonic letter once in the window, as in the English texts.
constexpr ChooserTexts kPortuguese = {
    .language = TLanguage::Portuguese,
    .title = "Cor",
    .basicColors = "Cores &b\u00e1sicas:",
    .customColors = "Cores &personalizadas:",
    .defineCustomColors = "&Definir cores personalizadas >>",
    .ok = "OK",
    .cancel = "Cancelar",
    .sample = "Cor",
    .boxes = {"&Matiz:", "Sa&t.:", "&Lum.:", "&Vermelho:", "V&erde:", "A&zul:"},
    .addToCustomColors = "&Adicionar \u00e0s cores personalizadas",
    .basicColor = "Cor b\u00e1sica ",
    .customColor = "Cor personalizada ",
    .hueSaturation = "Matiz %1, satura\u00e7\u00e3o %2",
    .luminance = "Luminosidade",
    .currentColor = "Cor atual",
    .chosen = "Cor escolhida: %1",
};

} // namespace

const ChooserTexts& ChooserTexts::ForUser() {
    // The first language the user reads messages in, as LC_MESSAGES says.
    const QString first = QLocale().uiLanguages().value(0);
    // "pt" and "pt-BR" both match; an empty list gives an empty string and so English.
    return For(first.startsWith(QLatin1String("pt")) ? TLanguage::Portuguese : TLanguage::English);
}

const ChooserTexts& ChooserTexts::For(TLanguage language) {
    return language == TLanguage::Portuguese ? kPortuguese : kEnglish;
}

QString ChooserTexts::Color(TColor color) const {
    QString name = QString::fromStdString(SpokenColor(color, language));
    // Needs a name of at least one character.
    name[0] = name[0].toUpper();
    return name;
}

QString WithoutMnemonic(const QString& caption) {
    QString text = caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // After a removal the next character moves into place i and the loop steps past it unread,
        // so "Hu&e:" gives "Hue:" and "A&&B" keeps one "&".
        if (text[i] == u'&') {
            text.remove(i, 1);
        }
    }
    return text;
}
