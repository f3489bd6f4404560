#include "tests/acceptance/LayoutPlaces.h"

#include "platform/controls/RadioColumn.h"

#include <QMargins>

#include <iterator>
#include <string_view>

namespace {

// What the style keeps around a group's items in the window's font at 96
// pixels per inch: the frame, and the caption's line on top. Assumed, not
// read from the program: Qt's Fusion style with Liberation Sans at 10 pixels
// keeps this on Qt 6.4 and on Qt 6.8. The offscreen test of these places
// holds it to the real window's with the toolkit and fonts installed, and the
// tests that click through the driver run only after it has passed.
constexpr QMargins kGroupFrame{3, 17, 3, 3};

// The row of the control of that name: a name the layout lacks stops the build.
consteval int Row(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kTForm1Places); ++i) {
        if (kTForm1Places[i].name == name) {
            return static_cast<int>(i);
        }
    }
    throw "Principal.layout has no control of that name";
}

QRect Own(int row) {
    const TForm1Place& place = kTForm1Places[row];
    return {place.left, place.top, place.width, place.height};
}

// Within the window's client area, the form's row being the window itself.
QRect InClient(int row) {
    QRect place = Own(row);
    for (int parent = kTForm1Places[row].parent; parent > 0;
         parent = kTForm1Places[parent].parent) {
        place.translate(kTForm1Places[parent].left, kTForm1Places[parent].top);
    }
    return place;
}

} // namespace

LayoutPlaces PrincipalPlaces() {
    LayoutPlaces places{
        .Form1 = Own(Row("Form1")),
        .rgTiposFiguras = InClient(Row("rgTiposFiguras")),
        .items = {},
        .pnFigura = InClient(Row("pnFigura")),
        .lbTopo = InClient(Row("lbTopo")),
        .lbEsquerda = InClient(Row("lbEsquerda")),
        .lbLargura = InClient(Row("lbLargura")),
        .lbAltura = InClient(Row("lbAltura")),
        .edTopo = InClient(Row("edTopo")),
        .edEsquerda = InClient(Row("edEsquerda")),
        .edLargura = InClient(Row("edLargura")),
        .edAltura = InClient(Row("edAltura")),
        .btColorir = InClient(Row("btColorir")),
        .btDesenhar = InClient(Row("btDesenhar")),
        .pnImagem = InClient(Row("pnImagem")),
        .Imagem = InClient(Row("Imagem")),
    };
    const QRect inside = places.rgTiposFiguras.marginsRemoved(kGroupFrame);
    for (int i = 0; i < TiposFiguras::kCount; ++i) {
        places.items[static_cast<std::size_t>(i)] = RadioItemPlace(inside, TiposFiguras::kCount, i);
    }
    return places;
}
