#include "ui/Principal.h"
#include "ui/TiposFiguras.h"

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

#include <functional>
#include <string>

namespace {

std::string ClassOf(const TControl* control) {
    if (dynamic_cast<const TPanel*>(control))
        return "TPanel";
    if (dynamic_cast<const TLabel*>(control))
        return "TLabel";
    if (dynamic_cast<const TEdit*>(control))
        return "TEdit";
    if (dynamic_cast<const TRadioGroup*>(control))
        return "TRadioGroup";
    if (dynamic_cast<const TBitBtn*>(control))
        return "TBitBtn";
    if (dynamic_cast<const TImage*>(control))
        return "TImage";
    return "?";
}

// What a control shows as its text: caption or contents.
std::string TextOf(const TControl* control) {
    if (auto* label = dynamic_cast<const TLabel*>(control))
        return label->Caption();
    if (auto* edit = dynamic_cast<const TEdit*>(control))
        return edit->Text();
    if (auto* group = dynamic_cast<const TRadioGroup*>(control))
        return group->Caption();
    if (auto* button = dynamic_cast<const TBitBtn*>(control))
        return button->Caption();
    return "";
}

int TabOrderOf(const TControl* control) {
    auto* windowed = dynamic_cast<const TWinControl*>(control);
    return windowed != nullptr ? windowed->TabOrder() : -1;
}

struct Row {
    const char* name;
    std::function<TControl*(TForm1&)> field;
    const char* className;
    const char* parent;
    QRect bounds;
    int tabOrder;
    bool visible;
    std::string text;
    friend void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }
};

class Principal : public testing::Test {
protected:
    Principal() { application.CreateForm(form); }

    TApplication application{"figuras"};
    TForm1* form = nullptr;
};

class PrincipalControls : public Principal, public testing::WithParamInterface<Row> {};

TEST_P(PrincipalControls, StandAsTheLayoutSays) {
    ASSERT_NE(form, nullptr);
    const Row& row = GetParam();
    TControl* control = row.field(*form);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), row.name);
    EXPECT_EQ(ClassOf(control), row.className);
    ASSERT_NE(control->Parent(), nullptr);
    EXPECT_EQ(control->Parent()->Name(), row.parent);
    EXPECT_EQ(control->Widget()->geometry(), row.bounds);
    EXPECT_EQ(TabOrderOf(control), row.tabOrder);
    EXPECT_EQ(control->Visible(), row.visible);
    EXPECT_EQ(TextOf(control), row.text);
}

INSTANTIATE_TEST_SUITE_P(Table, PrincipalControls,
                         testing::Values(Row{"pnFigura",
                                             [](TForm1& f) { return f.pnFigura; },
                                             "TPanel",
                                             "Form1",
                                             {218, 28, 215, 135},
                                             4,
                                             false,
                                             ""},
                                         Row{"lbTopo",
                                             [](TForm1& f) { return f.lbTopo; },
                                             "TLabel",
                                             "pnFigura",
                                             {24, 16, 48, 13},
                                             -1,
                                             true,
                                             "&Topo:"},
                                         Row{"lbEsquerda",
                                             [](TForm1& f) { return f.lbEsquerda; },
                                             "TLabel",
                                             "pnFigura",
                                             {24, 46, 48, 13},
                                             -1,
                                             true,
                                             "&Esquerda:"},
                                         Row{"lbLargura",
                                             [](TForm1& f) { return f.lbLargura; },
                                             "TLabel",
                                             "pnFigura",
                                             {24, 76, 48, 13},
                                             -1,
                                             true,
                                             "&Largura:"},
                                         Row{"lbAltura",
                                             [](TForm1& f) { return f.lbAltura; },
                                             "TLabel",
                                             "pnFigura",
                                             {24, 106, 48, 13},
                                             -1,
                                             true,
                                             "&Altura:"},
                                         Row{"edTopo",
                                             [](TForm1& f) { return f.edTopo; },
                                             "TEdit",
                                             "pnFigura",
                                             {78, 13, 98, 21},
                                             0,
                                             true,
                                             ""},
                                         Row{"edEsquerda",
                                             [](TForm1& f) { return f.edEsquerda; },
                                             "TEdit",
                                             "pnFigura",
                                             {78, 43, 98, 21},
                                             1,
                                             true,
                                             ""},
                                         Row{"edLargura",
                                             [](TForm1& f) { return f.edLargura; },
                                             "TEdit",
                                             "pnFigura",
                                             {78, 73, 98, 21},
                                             2,
                                             true,
                                             ""},
                                         Row{"edAltura",
                                             [](TForm1& f) { return f.edAltura; },
                                             "TEdit",
                                             "pnFigura",
                                             {78, 103, 98, 21},
                                             3,
                                             true,
                                             ""},
                                         Row{"rgTiposFiguras",
                                             [](TForm1& f) { return f.rgTiposFiguras; },
                                             "TRadioGroup",
                                             "Form1",
                                             {26, 20, 167, 135},
                                             0,
                                             true,
                                             " Figura "},
                                         Row{"btDesenhar",
                                             [](TForm1& f) { return f.btDesenhar; },
                                             "TBitBtn",
                                             "Form1",
                                             {448, 128, 75, 25},
                                             1,
                                             false,
                                             "&Desenhar"},
                                         Row{"btColorir",
                                             [](TForm1& f) { return f.btColorir; },
                                             "TBitBtn",
                                             "Form1",
                                             {448, 96, 75, 25},
                                             2,
                                             false,
                                             "&Colorir"},
                                         Row{"pnImagem",
                                             [](TForm1& f) { return f.pnImagem; },
                                             "TPanel",
                                             "Form1",
                                             {216, 176, 217, 153},
                                             3,
                                             true,
                                             ""},
                                         Row{"Imagem",
                                             [](TForm1& f) { return f.Imagem; },
                                             "TImage",
                                             "pnImagem",
                                             {1, 1, 215, 151},
                                             -1,
                                             true,
                                             ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Principal, TheWindowIsTitledAndPlacedAsDesigned) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->WindowBounds(), QRect(194, 117, 555, 371));
    // Where the machine lacks the designed font, its metric twin stands in.
    EXPECT_EQ(form->Widget()->font().family(),
              QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans");
    EXPECT_EQ(QFontInfo(form->Widget()->font()).family(), form->Widget()->font().family());
    EXPECT_EQ(form->Widget()->font().pixelSize(), 10);
    EXPECT_EQ(application.MainForm(), form);
}

TEST_F(Principal, LabelsAreRightAlignedAndLeadToTheirBoxes) {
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
    const std::vector<std::string> items = {"Circulo", "Quadrado", "Ret\xC3\xA2ngulo",
                                            "Tri\xC3\xA2ngulo"};
    EXPECT_EQ(form->rgTiposFiguras->Items(), items);
    EXPECT_EQ(form->rgTiposFiguras->ItemIndex(), -1);
}

// The indices the window and its drivers share name the items they mean.
TEST_F(Principal, TheKindsIndicesNameTheirItems) {
    const std::vector<std::string>& items = form->rgTiposFiguras->Items();
    ASSERT_EQ(items.size(), std::size_t{TiposFiguras::kQuantos});
    EXPECT_EQ(items[TiposFiguras::Circulo], "Circulo");
    EXPECT_EQ(items[TiposFiguras::Quadrado], "Quadrado");
    EXPECT_EQ(items[TiposFiguras::Retangulo], "Ret\xC3\xA2ngulo");
    EXPECT_EQ(items[TiposFiguras::Triangulo], "Tri\xC3\xA2ngulo");
}

TEST_F(Principal, ThePictureIsEmptyAndShowsThePanel) {
    EXPECT_EQ(form->Imagem->Picture(), nullptr);
    form->Show();
    const QImage shown = form->pnImagem->Widget()->grab().toImage();
    const QColor face = form->pnImagem->Widget()->palette().color(QPalette::Button);
    EXPECT_EQ(shown.pixelColor(100, 75), face);
}

// The desktop's colours, changed while the program runs: the window, its
// panels and the radio group show its face colour, the boxes its base.
TEST_F(Principal, ColoursComeFromTheSystemPalette) {
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Button, QColor(40, 140, 60));
    palette.setColor(QPalette::Base, QColor(250, 240, 200));
    QApplication::setPalette(palette);
    form->pnFigura->Show();
    form->Show();
    QApplication::processEvents();
    const auto shown = [](TControl* control, QPoint at) {
        return control->Widget()->grab().toImage().pixelColor(at);
    };
    EXPECT_EQ(form->ClientWidget()->grab().toImage().pixelColor(5, 5), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->pnFigura, {200, 5}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->pnImagem, {100, 75}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->rgTiposFiguras, {160, 130}), QColor(40, 140, 60));
    EXPECT_EQ(shown(form->edTopo, {50, 10}), QColor(250, 240, 200));
    QApplication::setPalette(before);
}

TEST_F(Principal, AChangedCaptionFitsTheLabelToItsTextAgainstItsBox) {
    form->lbLargura->SetCaption("&Raio:");
    const QSize text =
        QFontMetrics(form->lbLargura->Widget()->font()).size(Qt::TextShowMnemonic, "&Raio:");
    EXPECT_EQ(form->lbLargura->Widget()->geometry(),
              QRect(72 - text.width(), 76, text.width(), text.height()));
}

TEST_F(Principal, ASmallerWindowScrollsInsteadOfSqueezing) {
    auto* window = static_cast<QScrollArea*>(form->Widget());
    EXPECT_EQ(form->ClientWidget()->minimumSize(), QSize(433, 329));
    form->Show();
    QApplication::processEvents();
    window->resize(300, 200);
    QApplication::processEvents();
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->pnImagem->Widget()->geometry(), QRect(216, 176, 217, 153));

    // Shown buttons widen what must be reachable.
    form->btDesenhar->Show();
    EXPECT_EQ(form->ClientWidget()->minimumSize(), QSize(523, 329));
}

} // namespace
