#include "tests/ui/MainWindow.h"

#include "platform/forms/Application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace {

class Principal : public testing::Test {
protected:
    Principal() { application.CreateForm(form); }

    TApplication application{"figuras"};
    TForm1* form = nullptr;
};

// A handful of the window's numbers as designed, against the real widgets:
// a wrong number in the layout shows here.
TEST_F(Principal, StandsAtTheDesignedPlacesAndSizes) {
    EXPECT_EQ(form->WindowBounds(), QRect(194, 117, 555, 371));
    // No frame around it yet: the client area is the whole of it.
    EXPECT_EQ(form->Widget()->size(), QSize(555, 371));
    EXPECT_EQ(form->rgTiposFiguras->Widget()->geometry(), QRect(26, 20, 167, 135));
    EXPECT_EQ(form->pnFigura->Widget()->geometry(), QRect(218, 28, 215, 135));
    EXPECT_EQ(form->pnImagem->Widget()->geometry(), QRect(216, 176, 217, 153));
    // The picture fills its panel inside the one-pixel bevel.
    EXPECT_EQ(form->Imagem->Widget()->geometry(), QRect(1, 1, 215, 151));
    for (const TLabel* label : {form->lbTopo, form->lbEsquerda, form->lbLargura, form->lbAltura}) {
        EXPECT_EQ(label->Widget()->geometry().right() + 1, 72) << label->Name();
    }
}

// Only the kinds and the empty picture show until a kind is chosen.
TEST_F(Principal, OnlyTheKindsAndThePictureShowAtStart) {
    // Visible() is asked of the controls because a widget's isVisible() is false in Qt until its
    // window shows.
    EXPECT_TRUE(form->rgTiposFiguras->Visible());
    EXPECT_TRUE(form->pnImagem->Visible());
    EXPECT_FALSE(form->pnFigura->Visible());
    EXPECT_FALSE(form->btDesenhar->Visible());
    EXPECT_FALSE(form->btColorir->Visible());
}

TEST_F(Principal, TheWindowIsTitledInTheDesignedFont) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Form1");
    // Where the machine lacks the designed font, its metric twin stands in.
    EXPECT_EQ(form->Widget()->font().family(),
              QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans");
    EXPECT_EQ(QFontInfo(form->Widget()->font()).family(), form->Widget()->font().family());
    EXPECT_EQ(form->Widget()->font().pixelSize(), 10);
    EXPECT_EQ(application.MainForm(), form);
}

TEST_F(Principal, LabelsAreRightAlignedAndLeadToTheirBoxes) {
    // Label and box are paired by pointer, so a label leading to a neighbouring box fails even
    // though both exist.
    const std::pair<TLabel*, TEdit*> pairs[] = {{form->lbTopo, form->edTopo},
                                                {form->lbEsquerda, form->edEsquerda},
                                                {form->lbLargura, form->edLargura},
                                                {form->lbAltura, form->edAltura}};
    for (const auto& [label, edit] : pairs) {
        EXPECT_EQ(label->Alignment(), TAlignment::taRightJustify) << label->Name();
        EXPECT_EQ(label->FocusControl(), edit) << label->Name();
    }
}

TEST_F(Principal, TheRadioGroupOffersFourKindsAndNoChoice) {
    // The escapes are the two UTF-8 bytes of "â"; the "n" after them is no hex digit and so ends
    // the second escape. The comparison covers the order as well as the spelling.
    const std::vector<std::string> items = {"Circulo", "Quadrado", "Ret\xC3\xA2ngulo",
                                            "Tri\xC3\xA2ngulo"};
    EXPECT_EQ(form->rgTiposFiguras->Items(), items);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), -1);
}

TEST_F(Principal, ThePictureIsEmptyAndShowsThePanel) {
    EXPECT_EQ(form->Imagem->Picture(), nullptr);
    form->Show();
    // Grabbed through the panel, so that a picture control painting a background of its own would
    // show. The point (100, 75) lies near the middle of the 215 by 151 picture.
    const QImage shown = form->pnImagem->Widget()->grab().toImage();
    const QColor face = form->pnImagem->Widget()->palette().color(QPalette::Button);
    EXPECT_EQ(shown.pixelColor(100, 75), face);
}

// The desktop's colours, changed while the program runs: the window, its
// panels and the radio group show its face colour, the boxes its base.
TEST_F(Principal, ColoursComeFromTheSystemPalette) {
    // Kept for the last line, as the palette would otherwise stay changed for whatever uses the
    // application next.
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Button, QColor(40, 140, 60));
    palette.setColor(QPalette::Base, QColor(250, 240, 200));
    QApplication::setPalette(palette);
    // The panel is hidden until a kind is chosen, so it is shown here to have its colour looked
    // at.
    form->pnFigura->Show();
    form->Show();
    // Lets the palette change and the showing reach the widgets before they are grabbed.
    QApplication::processEvents();
    const auto shown = [](TControl* control, QPoint at) {
        return control->Widget()->grab().toImage().pixelColor(at);
    };
    EXPECT_EQ(form->ClientWidget()->grab().toImage().pixelColor(5, 5), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->pnFigura, {200, 5}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->pnImagem, {100, 75}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->rgTiposFiguras, {160, 130}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->edTopo, {50, 10}), QColor(250, 240, 200));
    // The checks above do not end the test when they fail, so this line is still reached.
    QApplication::setPalette(before);
}

TEST_F(Principal, AChangedCaptionFitsTheLabelToItsTextAgainstItsBox) {
    form->lbLargura->SetCaption("&Raio:");
    // Measured with the mnemonic flag, so that "&" counts as an underline and not as a character.
    const QSize text =
        QFontMetrics(form->lbLargura->Widget()->font()).size(Qt::TextShowMnemonic, "&Raio:");
    // The right edge stays at 72 and the left one moves: a text 30 wide would start at 42. The top
    // stays at 76.
    EXPECT_EQ(form->lbLargura->Widget()->geometry(),
              QRect(72 - text.width(), 76, text.width(), text.height()));
}

TEST_F(Principal, ASmallerWindowScrollsInsteadOfSqueezing) {
    // The form's widget is a scroll area, which is what lets its contents keep their size in a
    // small window.
    auto* window = static_cast<QScrollArea*>(form->Widget());
    // As far as the visible controls reach.
    const auto reach = [](const QRect& r) { return QSize(r.right() + 1, r.bottom() + 1); };
    // The union is the smallest box around both controls, the two that show at the start.
    const QRect shown = Designed("rgTiposFiguras") | Designed("pnImagem");
    // The scroll area does not shrink its contents below this minimum; it shows scroll bars
    // instead.
    EXPECT_EQ(form->ClientWidget()->minimumSize(), reach(shown));
    form->Show();
    QApplication::processEvents();
    // Too small in both directions, so both bars are needed.
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->pnImagem->Widget()->geometry(), Designed("pnImagem"));

    // Shown buttons widen what must be reachable.
    form->btDesenhar->Show();
    // No events are handled between the two lines, so the minimum must grow as part of Show()
    // itself.
    EXPECT_EQ(form->ClientWidget()->minimumSize(), reach(shown | Designed("btDesenhar")));
}

} // namespace
