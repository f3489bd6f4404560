/*
 * Compares the newly created main window with the table its layout compiled to, then checks the
 * captions, fonts, colours and scrolling that go with it. The fixture creates the form without
 * showing it, so positions and properties are read directly, and tests that need pixels or scroll
 * bars call Show() themselves. Designed() turns a table row into the expected box and
 * ControlNamed() finds the control it describes. The application's palette is shared state, so the
 * test that changes it puts it back.
 */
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

#include <iterator>
#include <string>

namespace {

class Principal : public testing::Test {
protected:
    Principal() { application.CreateForm(form); }

    TApplication application{"figuras"};
    TForm1* form = nullptr;
};

// Each control of the layout's table is made, of its class, on its parent, in
// its box; the rows after the form's are the controls.
TEST_F(Principal, ControlsStandWhereTheLayoutPutsThem) {
    // Row 0 is the form itself. A row's parent is an index into this same table, which is how the
    // parent's expected name is found below.
    for (std::size_t row = 1; row < std::size(kTForm1Places); ++row) {
        const TForm1Place& place = kTForm1Places[row];
        const TControl* control = ControlNamed(*form, place.name);
        // Fatal, since the lines below dereference the control; the parent is guarded in the same
        // way.
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->ClassName(), place.className) << place.name;
        ASSERT_NE(control->Parent(), nullptr) << place.name;
        EXPECT_EQ(control->Parent()->Name(), kTForm1Places[place.parent].name) << place.name;
        EXPECT_EQ(control->Widget()->geometry(), Designed(place)) << place.name;
    }
}

// What stays whatever else of the layout moves.
TEST_F(Principal, ThePictureWindowAndLabelsKeepTheirFixedSizes) {
    EXPECT_EQ(form->Imagem->Widget()->size(), QSize(215, 151));
    EXPECT_EQ(form->WindowBounds().size(), QSize(555, 371));
    for (const TLabel* label : {form->lbTopo, form->lbEsquerda, form->lbLargura, form->lbAltura}) {
        // QRect::right() is left + width - 1, so the 1 gives the true edge. The labels share the
        // right edge at 72 while their left edges depend on their text.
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

TEST_F(Principal, TheWindowIsTitledAndPlacedAsDesigned) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->WindowBounds(), Designed(kTForm1Places[0]));
    // Where the machine lacks the designed font, its metric twin stands in.
    EXPECT_EQ(form->Widget()->font().family(),
              QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans");
    // QFontInfo reports the font really used, so equal names mean the family was found and not
    // silently replaced.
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

// The indices the window and its drivers share name the items they mean.
TEST_F(Principal, TheKindsIndicesNameTheirItems) {
    const std::vector<std::string>& items = form->rgTiposFiguras->Items();
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(items.size(), std::size_t{TiposFiguras::kCount});
    EXPECT_EQ(items[TiposFiguras::Circulo], "Circulo");
    EXPECT_EQ(items[TiposFiguras::Quadrado], "Quadrado");
    EXPECT_EQ(items[TiposFiguras::Retangulo], "Ret\xC3\xA2ngulo");
    EXPECT_EQ(items[TiposFiguras::Triangulo], "Tri\xC3\xA2ngulo");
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
