/*
 * Replaces the application's palette with a dark one when a dark preference meets a palette that
 * is not dark yet. Preference and present palette are judged separately, and nothing here turns a
 * palette back to light or watches for later changes.
 */
#include "platform/desktop/ColorScheme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleHints>
#include <QtGlobal>

namespace {

// GNOME's dark colours (Adwaita's): every text at least 3 : 1 against its
// background, and the outlines the program draws itself in the window's
// text colour with it.
QPalette DarkPalette() {
    const QColor text(0xee, 0xee, 0xec);
    // Button colour first, then window; Qt derives the other roles from these two, and the loops
    // below override some.
    QPalette palette(QColor(0x32, 0x32, 0x32), QColor(0x35, 0x35, 0x35));
    // Disabled is left out, so disabled text keeps the colour Qt derived.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText}) {
            palette.setColor(group, role, text);
        }
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(0x24, 0x24, 0x24));
        palette.setColor(group, QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
        palette.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x98));
        palette.setColor(group, QPalette::Link, QColor(0x78, 0xae, 0xed));
    }
    return palette;
}

bool IsDark(const QPalette& palette) {
    // Equal lightness counts as not dark. DarkPalette() gives 53 against 237, so a repeated call
    // changes nothing.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace

void FollowColorScheme(bool portalPrefersDark) {
    bool prefersDark = portalPrefersDark;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The toolkit can add a dark preference but never cancels the portal's.
    prefersDark =
        prefersDark || QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#endif
    if (prefersDark && !IsDark(QApplication::palette())) {
        QApplication::setPalette(DarkPalette());
    }
}
