// Where the acceptance driver clicks, against where the program puts its
// controls in the real window offscreen.

#include "tests/acceptance/LayoutPlaces.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/support/QtPrinters.h"
#include "tests/ui/MainWindow.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Where the widget stands within the window's client area.
QRect InClient(const TForm1& form, const QWidget& widget) {
    // Mapping the widget's own origin up to the client widget gives one coordinate system, however
    // deeply panels nest the widget.
    return {widget.mapTo(form.ClientWidget(), QPoint{0, 0}), widget.size()};
}

class DriverPlaces : public MainWindow {};

// Pairs the name a control is looked up by with a pointer to its LayoutPlaces member, so one loop
// compares them all and a failure names its row.
struct Control {
    const char* name;
    QRect LayoutPlaces::*place;
};

TEST_F(DriverPlaces, AreWhereTheWindowPutsItsControls) {
    const LayoutPlaces& places = FigurasWindow::Places();
    EXPECT_EQ(places.Form1, form->WindowBounds());
    // clang-format off
    const Control controls[] = {
        {"rgTiposFiguras", &LayoutPlaces::rgTiposFiguras},
        {"pnFigura", &LayoutPlaces::pnFigura},
        {"lbTopo", &LayoutPlaces::lbTopo},
        {"lbEsquerda", &LayoutPlaces::lbEsquerda},
        {"lbLargura", &LayoutPlaces::lbLargura},
        {"lbAltura", &LayoutPlaces::lbAltura},
        {"edTopo", &LayoutPlaces::edTopo},
        {"edEsquerda", &LayoutPlaces::edEsquerda},
        {"edLargura", &LayoutPlaces::edLargura},
        {"edAltura", &LayoutPlaces::edAltura},
        {"btColorir", &LayoutPlaces::btColorir},
        {"btDesenhar", &LayoutPlaces::btDesenhar},
        {"pnImagem", &LayoutPlaces::pnImagem},
        {"Imagem", &LayoutPlaces::Imagem},
    };
    // clang-format on
    for (const Control& row : controls) {
        const TControl* control = ControlNamed(*form, row.name);
        // Fatal, because the next line dereferences the control.
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(places.*row.place, InClient(*form, *control->Widget())) << row.name;
    }
}

TEST_F(DriverPlaces, OfTheItemsAreWhereTheGroupStandsThemAndAClickThereChoosesTheKind) {
    for (const Kind kind : {Kind::Circulo, Kind::Quadrado, Kind::Retangulo, Kind::Triangulo}) {
        QRadioButton* item = form->rgTiposFiguras->Button(kind);
        // The kind's numeric value is the index, so the entries of items must keep the order of
        // the enum.
        EXPECT_EQ(FigurasWindow::Places().items[static_cast<std::size_t>(kind)],
                  InClient(*form, *item))
            << kind;
        const QPoint click = FigurasWindow::ItemButton(kind);
        // childAt gives the innermost visible child at the point, so a widget covering the item
        // fails here. The click below is handed straight to the item and would not notice.
        ASSERT_EQ(form->ClientWidget()->childAt(click), item) << kind;
        // mouseClick takes the item's own coordinates, hence the mapping back from the client
        // area.
        QTest::mouseClick(item, Qt::LeftButton, {}, item->mapFrom(form->ClientWidget(), click));
        EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), kind);
    }
}

} // namespace
