// Where the acceptance driver clicks, against where the program puts its
// controls: the real window offscreen, and layout texts with controls moved
// or broken.

#include "tests/acceptance/LayoutPlaces.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/support/CaseName.h"
#include "tests/support/LayoutText.h"
#include "tests/support/QtPrinters.h"
#include "tests/ui/MainWindow.h"
#include "ui/PrincipalLayout.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {

const std::string kFileName = "Principal.layout";

// Where the widget stands within the window's client area.
QRect InClient(TForm1& form, const QWidget& widget) {
    return {widget.mapTo(form.ClientWidget(), QPoint{0, 0}), widget.size()};
}

// The number of the first line of `text` that holds `part`, 0 if none does.
int LineOf(std::string_view text, std::string_view part) {
    const std::size_t at = text.find(part);
    if (at == std::string_view::npos) {
        return 0;
    }
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) +
           1;
}

// The program's layout with the object's own `property` line replaced by
// `replacement`, or removed where that is empty.
std::string Changed(std::string_view object, std::string_view property,
                    std::string_view replacement) {
    std::string text(kPrincipalLayout);
    const std::size_t header = text.find(" " + std::string(object) + " {\n");
    const std::size_t start = text.find(std::string(property) + " = ", header);
    EXPECT_NE(header, std::string::npos) << object;
    EXPECT_NE(start, std::string::npos) << property;
    if (header == std::string::npos || start == std::string::npos) {
        return text;
    }
    const std::size_t end = text.find('\n', start);
    if (replacement.empty()) {
        const std::size_t lineStart = text.rfind('\n', start) + 1;
        text.erase(lineStart, end + 1 - lineStart);
    } else {
        text.replace(start, end - start, replacement);
    }
    return text;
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

// A control moved in the layout moves where the driver finds it.
struct Move {
    const char* what;
    const char* object;
    const char* property;
    const char* replacement;
    std::function<QRect(const LayoutPlaces&)> place;
    QRect moved;
    friend void PrintTo(const Move& m, std::ostream* os) { *os << m.what; }
};

class MovedInTheLayout : public testing::TestWithParam<Move> {};

TEST_P(MovedInTheLayout, MovesTheDriversPlace) {
    const Move& move = GetParam();
    const LayoutPlaces places =
        ReadLayoutPlaces(Changed(move.object, move.property, move.replacement), kFileName);
    EXPECT_EQ(move.place(places), move.moved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MovedInTheLayout,
    testing::Values(Move{.what = "TheWindow",
                         .object = "Form1",
                         .property = "Left",
                         .replacement = "Left = 10",
                         .place = [](const LayoutPlaces& p) { return p.Form1; },
                         .moved = {10, 117, 555, 371}},
                    Move{.what = "AButton",
                         .object = "btDesenhar",
                         .property = "Left",
                         .replacement = "Left = 300",
                         .place = [](const LayoutPlaces& p) { return p.btDesenhar; },
                         .moved = {300, 128, 75, 25}},
                    Move{.what = "ABoxWithItsPanel",
                         .object = "pnFigura",
                         .property = "Top",
                         .replacement = "Top = 40",
                         .place = [](const LayoutPlaces& p) { return p.edAltura; },
                         .moved = {218 + 78, 40 + 103, 98, 21}},
                    Move{.what = "ABoxInItsPanel",
                         .object = "edTopo",
                         .property = "Width",
                         .replacement = "Width = 50",
                         .place = [](const LayoutPlaces& p) { return p.edTopo; },
                         .moved = {218 + 78, 28 + 13, 50, 21}},
                    // Four rows of 45 inside the frame, the first below the caption.
                    Move{.what = "TheItemsOfATallerGroup",
                         .object = "rgTiposFiguras",
                         .property = "Height",
                         .replacement = "Height = 200",
                         .place = [](const LayoutPlaces& p) { return p.items[1]; },
                         .moved = {26 + 3 + 4, 20 + 17 + 45, 167 - 6 - 8, 45}}),
    CaseName());

// A layout the driver cannot read is an error naming the file and the line.
struct Broken {
    const char* what;
    std::function<std::string()> text;
    const char* line; // a part of the line the error names
    const char* error;
    friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }
};

class BrokenLayout : public testing::TestWithParam<Broken> {};

TEST_P(BrokenLayout, IsAnErrorNamingTheLine) {
    const Broken& broken = GetParam();
    const std::string text = broken.text();
    try {
        ReadLayoutPlaces(text, kFileName);
        ADD_FAILURE() << "read without an error";
    } catch (const ELayoutError& error) {
        const LayoutErrorParts parts = SplitLayoutError(error, kFileName);
        EXPECT_EQ(parts.fileName, kFileName);
        EXPECT_EQ(parts.line, LineOf(text, broken.line));
        EXPECT_EQ(parts.what, broken.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLayout,
    testing::Values(
        Broken{.what = "AControlMissing",
               .text =
                   [] {
                       std::string text(kPrincipalLayout);
                       const std::string name = "btDesenhar {";
                       return text.replace(text.find(name), name.size(), "btOutro {");
                   },
               .line = "TForm1 Form1 {",
               .error = "no control named btDesenhar"},
        Broken{.what = "APlaceMissing",
               .text = [] { return Changed("btColorir", "Width", ""); },
               .line = "TBitBtn btColorir {",
               .error = "btColorir has no Width"},
        Broken{.what = "APlaceThatIsNoNumber",
               .text = [] { return Changed("edTopo", "Left", "Left = \"78\""); },
               .line = "Left = \"78\"",
               .error = "edTopo's Left needs an integer, not a string"},
        Broken{.what = "APlaceOnNoScreen",
               .text = [] { return Changed("pnFigura", "Left", "Left = 40000"); },
               .line = "Left = 40000",
               .error = "pnFigura's Left of 40000 is on no screen"},
        Broken{.what = "TooFewItems",
               .text = [] { return Changed("rgTiposFiguras", "Items", "Items = [\"Circulo\"]"); },
               .line = "Items = [",
               .error = "rgTiposFiguras needs 4 items, not 1"},
        Broken{.what = "AMalformedLine",
               .text = [] { return Changed("btColorir", "Top", "Top 96"); },
               .line = "Top 96",
               .error = "expected '=' after property name 'Top'"}),
    CaseName());

} // namespace
