// The main window under the desktop's palette, light, dark or of high
// contrast: what the program draws itself stays readable in each.

#include "tests/ui/MainWindow.h"

#include "support/CaseName.h"
#include "support/Contrast.h"

#include <QImage>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <string>

namespace {

// Applies each table colour scheme to the whole application, then checks that the radio indicators
// drawn in the grabbed group stand out from its background. The scheme reaches the fixture as the
// test parameter, becomes a palette, and is read again as the expected background. The standard
// palette returns when the fixture is destroyed.
struct Scheme {
    const char* what;
    QColor window;
    QColor button; // the group's background
    QColor base;
    QColor text;
    QColor highlight;
    friend void PrintTo(const Scheme& s, std::ostream* os) { *os << s.what; }
};

// The two-colour constructor derives the remaining roles from button and window, so the roles set
// afterwards replace derived colours with the scheme's own.
QPalette PaletteOf(const Scheme& scheme) {
    QPalette palette(scheme.button, scheme.window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, scheme.text);
    }
    palette.setColor(QPalette::Base, scheme.base);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    return palette;
}

class Palettes : public MainWindow, public testing::WithParamInterface<Scheme> {
protected:
    // The base class is constructed first, so the window already exists and receives the palette
    // as a runtime change; processing events delivers it before the test body.
    Palettes() {
        QApplication::setPalette(PaletteOf(GetParam()));
        QApplication::processEvents();
    }
    // The palette is application-wide and would otherwise carry over into later tests.
    ~Palettes() override { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // The indicator of an item, within the group's widget.
    QRect Indicator(int item) const {
        QRadioButton* button = form->rgTiposFiguras->Button(item);
        QStyleOptionButton option;
        option.initFrom(button);
        // The style answers in the button's own coordinates; adding the button's position gives
        // those of its parent.
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
            .translated(button->pos());
    }
};

// The ring is at the indicator's edge: its most contrasting pixel on the
// middle row's outer quarter, against the group just beside the indicator.
TEST_P(Palettes, OutlineEveryRadioIndicatorAtLeastThreeToOne) {
    Choose(Kind::Quadrado);
    const QImage group = form->rgTiposFiguras->Widget()->grab().toImage();
    double weakest = 100;
    for (int item = 0; item < 4; ++item) {
        const QRect indicator = Indicator(item);
        const int row = indicator.center().y();
        const QColor background = group.pixelColor(indicator.left() - 2, row);
        // Confirms that the sampled pixel is plain group background, since the contrast below is
        // measured against it.
        EXPECT_EQ(background, GetParam().button) << "item " << item;
        double ring = 1;
        // An indicator 16 pixels wide has its first 4 columns examined; one narrower than 4 gives
        // none, leaving the ring at 1, which fails.
        for (int x = indicator.left(); x < indicator.left() + indicator.width() / 4; ++x) {
            ring = std::max(ring, Contrast(group.pixelColor(x, row), background));
        }
        weakest = std::min(weakest, ring);
    }
    RecordProperty("contrast", std::to_string(weakest));
    EXPECT_GE(weakest, 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Palettes,
    testing::Values(Scheme{"light", QColor(239, 239, 239), QColor(239, 239, 239),
                           QColor(255, 255, 255), QColor(0, 0, 0), QColor(48, 140, 198)},
                    Scheme{"dark", QColor(53, 53, 53), QColor(50, 50, 50), QColor(36, 36, 36),
                           QColor(238, 238, 236), QColor(21, 83, 158)},
                    Scheme{"high_contrast_dark", QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0),
                           QColor(255, 255, 255), QColor(255, 255, 0)},
                    Scheme{"high_contrast_light", QColor(255, 255, 255), QColor(255, 255, 255),
                           QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 128)}),
    CaseName());

} // namespace
