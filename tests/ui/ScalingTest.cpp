// The main window on displays of other resolutions: the font grows with the
// resolution, every place and size with the font's text height, every text
// keeps fitting its control, and the picture stays in real pixels.

#include "tests/ui/MainWindow.h"

#include "support/ExpectedPicture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>
#include <iterator>
#include <string>

namespace {

struct Display {
    int pixelsPerInch;
    int fontPixels;
    int textHeight; // Liberation Sans's, 11 at the design size
    friend void PrintTo(const Display& d, std::ostream* os) { *os << d.pixelsPerInch << " ppi"; }
};

// What desktops set for 100, 125, 150 and 200 %.
const Display kDisplays[] = {
    {96, 10, 11},
    {120, 13, 15},
    {144, 15, 17},
    {192, 20, 22},
};

testing::AssertionResult Fits(const QWidget* widget, const QString& text, QSize room) {
    const QSize needed = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text);
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return testing::AssertionFailure()
               << '"' << text.toStdString() << "\" needs " << needed.width() << " x "
               << needed.height() << ", has " << room.width() << " x " << room.height();
    }
    return testing::AssertionSuccess();
}

class Scaled : public MainWindow, public testing::WithParamInterface<Display> {
protected:
    Scaled() : MainWindow(GetParam().pixelsPerInch) {
        QFont design = form->Widget()->font();
        design.setPixelSize(10);
        designTextHeight = QFontMetrics(design).height();
        textHeight = QFontMetrics(form->Widget()->font()).height();
    }

    // An edge of the layout on this display.
    int Edge(int designed) const {
        return static_cast<int>(
            std::lround(static_cast<double>(designed) * textHeight / designTextHeight));
    }
    QRect Scale(QRect designed) const {
        const int left = Edge(designed.left());
        const int top = Edge(designed.top());
        return {left, top, Edge(designed.left() + designed.width()) - left,
                Edge(designed.top() + designed.height()) - top};
    }

    QScrollArea& Window() const { return static_cast<QScrollArea&>(*form->Widget()); }

    int designTextHeight = 0;
    int textHeight = 0;
};

TEST_P(Scaled, GrowsTheFontWithTheResolution) {
    EXPECT_EQ(form->Widget()->font().pixelSize(), GetParam().fontPixels);
    // The font that stands in for the design's is measured against itself.
    ASSERT_EQ(QFontInfo(form->Widget()->font()).family(), "Liberation Sans");
    EXPECT_EQ(designTextHeight, 11);
    EXPECT_EQ(textHeight, GetParam().textHeight);
}

TEST_P(Scaled, MovesAndSizesEveryControlByTheTextHeight) {
    for (std::size_t row = 1; row < std::size(kTForm1Places); ++row) {
        const TForm1Place& place = kTForm1Places[row];
        const TControl* control = ControlNamed(*form, place.name);
        ASSERT_NE(control, nullptr) << place.name;
        const QRect scaled = Scale(Designed(place));
        if (place.className == TEdit::kClassName) {
            // Entry boxes take the height their font needs.
            const int height = GetParam().pixelsPerInch == 96 ? 21 : textHeight + 8;
            EXPECT_EQ(control->Widget()->geometry(),
                      QRect(scaled.topLeft(), QSize(scaled.width(), height)))
                << place.name;
        } else if (control != form->Imagem) {
            EXPECT_EQ(control->Widget()->geometry(), scaled) << place.name;
        }
    }
    // The picture fills its panel inside the bevel.
    EXPECT_EQ(form->Imagem->Widget()->geometry(),
              form->pnImagem->Widget()->rect().adjusted(1, 1, -1, -1));
}

TEST_P(Scaled, ShowsTheWholeArrangementAtStart) {
    // The outer size grows as everything in it, as far as the work area
    // allows; the frame is the window system's, taken once.
    const QSize frame = form->Widget()->frameGeometry().size() - form->Widget()->size();
    const QSize outer(Edge(555), Edge(371));
    const QSize fitted = outer.boundedTo(form->Widget()->screen()->availableGeometry().size());
    EXPECT_EQ(form->Widget()->size(), fitted - frame);
    Choose(Kind::Retangulo);
    QApplication::processEvents();
    ASSERT_TRUE(form->btDesenhar->Widget()->isVisible());
    if (fitted != outer) {
        // The window's own scroll bars give the rest.
        EXPECT_TRUE(Window().horizontalScrollBar()->isVisible() ||
                    Window().verticalScrollBar()->isVisible());
        return;
    }
    EXPECT_FALSE(Window().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Window().verticalScrollBar()->isVisible());
    const QRect client = Window().viewport()->rect();
    const TControl* shown[] = {form->pnFigura, form->rgTiposFiguras, form->btDesenhar,
                               form->btColorir, form->pnImagem};
    for (const TControl* control : shown) {
        EXPECT_TRUE(client.contains(control->Widget()->geometry())) << control->Name();
    }
}

TEST_P(Scaled, KeepsEveryTextWholeInItsControl) {
    Choose(Kind::Retangulo);
    for (TLabel* label : {form->lbTopo, form->lbEsquerda, form->lbLargura, form->lbAltura}) {
        EXPECT_TRUE(Fits(label->Widget(), QString::fromStdString(label->Caption()),
                         label->Widget()->size()))
            << label->Name();
    }
    for (TBitBtn* button : {form->btDesenhar, form->btColorir}) {
        EXPECT_TRUE(
            Fits(button->Widget(), button->Button().text(), button->Widget()->size() - QSize(8, 4)))
            << button->Name();
    }
    for (int i = 0; i < 4; ++i) {
        const QRadioButton* item = form->rgTiposFiguras->Button(i);
        EXPECT_LE(item->sizeHint().width(), item->width()) << item->text().toStdString();
        EXPECT_LE(item->sizeHint().height(), item->height()) << item->text().toStdString();
    }
    const auto& group = static_cast<const QGroupBox&>(*form->rgTiposFiguras->Widget());
    EXPECT_TRUE(Fits(&group, group.title(), group.size()));

    // A new caption fits its text and keeps the label against its box.
    Choose(Kind::Circulo);
    EXPECT_EQ(form->lbLargura->Caption(), "&Raio:");
    EXPECT_TRUE(Fits(form->lbLargura->Widget(), QStringLiteral("&Raio:"),
                     form->lbLargura->Widget()->size()));
    EXPECT_EQ(form->lbLargura->Left() + form->lbLargura->Width(), Edge(72));
}

TEST_P(Scaled, DrawsTheTypicalRectangleInRealPixels) {
    Choose(Kind::Retangulo);
    Fill("10", "20", "30", "40");
    Draw();
    ASSERT_TRUE(errors.empty());
    ASSERT_NE(form->Imagem->Picture(), nullptr);
    const QSize picture = form->Imagem->Widget()->size();
    EXPECT_TRUE(
        Matches(*form->Imagem->Picture(), ExpectedPicture(picture.width(), picture.height())
                                              .Rectangle(20, 10, 50, 50, clBlack, clBlack)));
}

// The error box and the colour dialog speak in the window's font.
TEST_P(Scaled, GivesTheDialogsTheWindowsFont) {
    const QFont window = form->Widget()->font();
    // Seen before the window's own answers close them.
    QFont errorText;
    const WhenShown<ErrorBox> errorBox([&](ErrorBox& box) { errorText = box.TextArea().font(); });
    QFont chooserText;
    const WhenShown<ColorChooser> chooser([&](ColorChooser& shown) {
        chooserText = shown.findChild<QPushButton*>(QStringLiteral("defineCustomColors"))->font();
    });
    Choose(Kind::Retangulo);
    Fill("10", "20", "12a", "40");
    Draw();
    Colour(std::nullopt);

    for (const QFont& font : {errorText, chooserText}) {
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(window).family());
        EXPECT_EQ(font.pixelSize(), GetParam().fontPixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Scaled, testing::ValuesIn(kDisplays), [](const auto& info) {
    return std::to_string(info.param.pixelsPerInch) + "ppi";
});

} // namespace
