// Where the acceptance driver clicks, against where the program puts its
// controls in the real window offscreen.

#include "tests/acceptance/LayoutPlaces.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/support/QtPrinters.h"
#include "tests/ui/MainWindow.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Where the widget stands within the window's client area.
QRect InClient(TForm1& form, const QWidget& widget) {
    return {widget.mapTo(form.ClientWidget(), QPoint{0, 0}), widget.size()};
}

class DriverPlaces : public MainWindow {};

struct Control {
    const char* name;
    QRect LayoutPlaces::*place;
    std::function<TControl*(TForm1&)> control;
};

TEST_F(DriverPlaces, AreWhereTheWindowPutsItsControls) {
    const LayoutPlaces& places = FigurasWindow::Places();
    EXPECT_EQ(places.Form1, form->WindowBounds());
    const Control controls[] = {
        {"rgTiposFiguras", &LayoutPlaces::rgTiposFiguras,
         [](TForm1& f) { return f.rgTiposFiguras; }},
        {"pnFigura", &LayoutPlaces::pnFigura, [](TForm1& f) { return f.pnFigura; }},
        {"lbTopo", &LayoutPlaces::lbTopo, [](TForm1& f) { return f.lbTopo; }},
        {"lbEsquerda", &LayoutPlaces::lbEsquerda, [](TForm1& f) { return f.lbEsquerda; }},
        {"lbLargura", &LayoutPlaces::lbLargura, [](TForm1& f) { return f.lbLargura; }},
        {"lbAltura", &LayoutPlaces::lbAltura, [](TForm1& f) { return f.lbAltura; }},
        {"edTopo", &LayoutPlaces::edTopo, [](TForm1& f) { return f.edTopo; }},
        {"edEsquerda", &LayoutPlaces::edEsquerda, [](TForm1& f) { return f.edEsquerda; }},
        {"edLargura", &LayoutPlaces::edLargura, [](TForm1& f) { return f.edLargura; }},
        {"edAltura", &LayoutPlaces::edAltura, [](TForm1& f) { return f.edAltura; }},
        {"btColorir", &LayoutPlaces::btColorir, [](TForm1& f) { return f.btColorir; }},
        {"btDesenhar", &LayoutPlaces::btDesenhar, [](TForm1& f) { return f.btDesenhar; }},
        {"pnImagem", &LayoutPlaces::pnImagem, [](TForm1& f) { return f.pnImagem; }},
        {"Imagem", &LayoutPlaces::Imagem, [](TForm1& f) { return f.Imagem; }},
    };
    for (const Control& row : controls) {
        EXPECT_EQ(places.*row.place, InClient(*form, *row.control(*form)->Widget())) << row.name;
    }
}

TEST_F(DriverPlaces, OfTheItemsAreWhereTheGroupStandsThemAndAClickThereChoosesTheKind) {
    for (const Kind kind : {Kind::Circulo, Kind::Quadrado, Kind::Retangulo, Kind::Triangulo}) {
        QRadioButton* item = form->rgTiposFiguras->Button(kind);
        EXPECT_EQ(FigurasWindow::Places().items[static_cast<std::size_t>(kind)],
                  InClient(*form, *item))
            << kind;
        const QPoint click = FigurasWindow::ItemButton(kind);
        ASSERT_EQ(form->ClientWidget()->childAt(click), item) << kind;
        QTest::mouseClick(item, Qt::LeftButton, {}, item->mapFrom(form->ClientWidget(), click));
        EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), kind);
    }
}

} // namespace
