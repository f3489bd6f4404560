#include "tests/acceptance/LayoutPlaces.h"

#include "platform/controls/RadioColumn.h"
#include "platform/forms/LayoutParser.h"

#include <QMargins>

#include <string>

namespace {

// What the style keeps around a group's items in the window's font at 96
// pixels per inch: the frame, and the caption's line on top. Assumed, not
// read from the program: Qt's Fusion style with Liberation Sans at 10 pixels
// keeps this on Qt 6.4 and on Qt 6.8. The offscreen test of these places
// holds it to the real window's with the toolkit and fonts installed, and the
// tests that click through the driver run only after it has passed.
constexpr QMargins kGroupFrame{3, 17, 3, 3};

// X keeps a window's coordinates in 16 bits: a place beyond them is on no
// screen, and nested places stay far from overflowing.
constexpr int kNearest = -32768;
constexpr int kFarthest = 32767;

class PlaceReader {
public:
    PlaceReader(const LayoutObject& form, std::string_view fileName)
        : form_(form), fileName_(fileName) {}

    QRect Own(const LayoutObject& object) const {
        return {Integer(object, "Left"), Integer(object, "Top"), Integer(object, "Width"),
                Integer(object, "Height")};
    }

    QRect Of(std::string_view name) const {
        QPoint origin;
        return Own(Find(name, origin)).translated(origin);
    }

    // Fails unless the object lists that many items.
    void CheckItems(std::string_view name, int count) const {
        QPoint origin;
        const LayoutObject& object = Find(name, origin);
        const LayoutProperty& items = Property(object, "Items");
        const std::vector<std::string>* list = items.value.StringList();
        if (list == nullptr) {
            Fail(items.line, object.name + "'s Items needs a string list, not " +
                                 std::string(LayoutValueKindName(items.value.Kind())));
        }
        if (list->size() != static_cast<std::size_t>(count)) {
            Fail(items.line, object.name + " needs " + std::to_string(count) + " items, not " +
                                 std::to_string(list->size()));
        }
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw ELayoutError(std::string(fileName_), line, what);
    }

    // The object of that name anywhere in the form; `origin` is where its
    // parent's client area starts within the window's.
    const LayoutObject& Find(std::string_view name, QPoint& origin) const {
        const LayoutObject* found = FindIn(form_, name, origin);
        if (found == nullptr) {
            Fail(form_.line, "no control named " + std::string(name));
        }
        return *found;
    }

    const LayoutObject* FindIn(const LayoutObject& parent, std::string_view name,
                               QPoint& origin) const {
        for (const LayoutObject& child : parent.children) {
            if (child.name == name) {
                return &child;
            }
            if (const LayoutObject* found = FindIn(child, name, origin)) {
                origin += QPoint{Integer(child, "Left"), Integer(child, "Top")};
                return found;
            }
        }
        return nullptr;
    }

    const LayoutProperty& Property(const LayoutObject& object, std::string_view name) const {
        for (const LayoutProperty& property : object.properties) {
            if (property.name == name) {
                return property;
            }
        }
        Fail(object.line, object.name + " has no " + std::string(name));
    }

    int Integer(const LayoutObject& object, std::string_view name) const {
        const LayoutProperty& property = Property(object, name);
        const std::int32_t* value = property.value.Integer();
        if (value == nullptr) {
            Fail(property.line, object.name + "'s " + property.name + " needs an integer, not " +
                                    std::string(LayoutValueKindName(property.value.Kind())));
        }
        if (*value < kNearest || *value > kFarthest) {
            Fail(property.line, object.name + "'s " + property.name + " of " +
                                    std::to_string(*value) + " is on no screen");
        }
        return *value;
    }

    const LayoutObject& form_;
    std::string_view fileName_;
};

} // namespace

LayoutPlaces ReadLayoutPlaces(std::string_view text, std::string_view fileName) {
    const LayoutObject form = ParseLayout(text, fileName);
    const PlaceReader read(form, fileName);
    LayoutPlaces places{
        .Form1 = read.Own(form),
        .rgTiposFiguras = read.Of("rgTiposFiguras"),
        .items = {},
        .pnFigura = read.Of("pnFigura"),
        .lbTopo = read.Of("lbTopo"),
        .lbEsquerda = read.Of("lbEsquerda"),
        .lbLargura = read.Of("lbLargura"),
        .lbAltura = read.Of("lbAltura"),
        .edTopo = read.Of("edTopo"),
        .edEsquerda = read.Of("edEsquerda"),
        .edLargura = read.Of("edLargura"),
        .edAltura = read.Of("edAltura"),
        .btColorir = read.Of("btColorir"),
        .btDesenhar = read.Of("btDesenhar"),
        .pnImagem = read.Of("pnImagem"),
        .Imagem = read.Of("Imagem"),
    };
    read.CheckItems("rgTiposFiguras", TiposFiguras::kQuantos);
    const QRect inside = places.rgTiposFiguras.marginsRemoved(kGroupFrame);
    for (int i = 0; i < TiposFiguras::kQuantos; ++i) {
        places.items[static_cast<std::size_t>(i)] =
            RadioItemPlace(inside, TiposFiguras::kQuantos, i);
    }
    return places;
}
