#include "tests/ui/MainWindow.h"

#include "support/CaseName.h"
#include "support/ExpectedPicture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr TColor kAzul = RGB(0, 0, 255);

// One step of a user's session.
using Step = std::function<void(MainWindow&)>;

struct Session {
    const char* what;
    std::vector<Step> steps;
    bool panelShown;
    std::string thirdCaption;
    bool heightRowShown;
    std::optional<TColor> drawn; // the inside of what "Desenhar" draws next; none: nothing
    TColor dialogColour;
    friend void PrintTo(const Session& s, std::ostream* os) { *os << s.what; }
};

Step Pick(Kind kind) {
    return [kind](MainWindow& w) { w.Choose(kind); };
}
Step Confirm(TColor colour) {
    return [colour](MainWindow& w) { w.Colour(colour); };
}
Step Cancel() {
    return [](MainWindow& w) { w.Colour(std::nullopt); };
}

class CommandStates : public MainWindow, public testing::WithParamInterface<Session> {};

TEST_P(CommandStates, FollowTheClicks) {
    const Session& session = GetParam();
    for (const Step& step : session.steps) {
        step(*this);
    }
    EXPECT_EQ(form->pnFigura->Widget()->isVisible(), session.panelShown);
    EXPECT_EQ(form->btColorir->Widget()->isVisible(), session.panelShown);
    EXPECT_EQ(form->btDesenhar->Widget()->isVisible(), session.panelShown);
    EXPECT_EQ(form->lbLargura->Caption(), session.thirdCaption);
    EXPECT_EQ(form->lbAltura->Visible(), session.heightRowShown);
    EXPECT_EQ(form->edAltura->Visible(), session.heightRowShown);
    EXPECT_EQ(form->clCores->Color(), session.dialogColour);
    EXPECT_TRUE(errors.empty());
    if (!session.panelShown) {
        return;
    }
    Fill("10", "20", "30", "40");
    Draw();
    ASSERT_EQ(form->Imagem->Picture() != nullptr, session.drawn.has_value());
    if (session.drawn) {
        EXPECT_TRUE(
            Matches(*form->Imagem->Picture(),
                    ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, *session.drawn)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandStates,
    testing::Values(Session{.what = "fresh",
                            .steps = {},
                            .panelShown = false,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = std::nullopt,
                            .dialogColour = clBlack},
                    Session{.what = "circle",
                            .steps = {Pick(Kind::Circulo)},
                            .panelShown = true,
                            .thirdCaption = "&Raio:",
                            .heightRowShown = false,
                            .drawn = std::nullopt,
                            .dialogColour = clBlack},
                    Session{.what = "square",
                            .steps = {Pick(Kind::Quadrado)},
                            .panelShown = true,
                            .thirdCaption = "&Lado:",
                            .heightRowShown = false,
                            .drawn = std::nullopt,
                            .dialogColour = clBlack},
                    Session{.what = "rectangle",
                            .steps = {Pick(Kind::Retangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clBlack,
                            .dialogColour = clBlack},
                    Session{.what = "triangle",
                            .steps = {Pick(Kind::Triangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Base:",
                            .heightRowShown = true,
                            .drawn = std::nullopt,
                            .dialogColour = clBlack},
                    Session{.what = "rectangle coloured",
                            .steps = {Pick(Kind::Retangulo), Confirm(clRed)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clRed,
                            .dialogColour = clRed},
                    Session{.what = "colour cancelled",
                            .steps = {Pick(Kind::Retangulo), Confirm(clRed), Cancel()},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clRed,
                            .dialogColour = clRed},
                    Session{.what = "a later rectangle starts black",
                            .steps = {Pick(Kind::Retangulo), Confirm(clRed), Pick(Kind::Triangulo),
                                      Pick(Kind::Retangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clBlack,
                            .dialogColour = clRed},
                    Session{.what = "choosing the chosen rectangle changes nothing",
                            .steps = {Pick(Kind::Retangulo), Confirm(clRed), Pick(Kind::Retangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clRed,
                            .dialogColour = clRed},
                    Session{.what = "a colour with no figure stays with the dialog",
                            .steps = {Pick(Kind::Circulo), Confirm(clRed)},
                            .panelShown = true,
                            .thirdCaption = "&Raio:",
                            .heightRowShown = false,
                            .drawn = std::nullopt,
                            .dialogColour = clRed},
                    Session{.what = "then the rectangle starts black",
                            .steps = {Pick(Kind::Circulo), Confirm(clRed), Pick(Kind::Retangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clBlack,
                            .dialogColour = clRed},
                    Session{.what = "back from the square",
                            .steps = {Pick(Kind::Quadrado), Pick(Kind::Retangulo)},
                            .panelShown = true,
                            .thirdCaption = "&Largura:",
                            .heightRowShown = true,
                            .drawn = clBlack,
                            .dialogColour = clBlack}),
    CaseName());

class Drawing : public MainWindow {
protected:
    ExpectedPicture expected{215, 151};

    testing::AssertionResult PictureIsExpected() {
        if (form->Imagem->Picture() == nullptr) {
            return testing::AssertionFailure() << "no picture";
        }
        return Matches(*form->Imagem->Picture(), expected);
    }
};

TEST_F(Drawing, TheTypicalDrawingLandsOnTheScreen) {
    Choose(Kind::Retangulo);
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());

    // What the window shows once it has painted.
    QApplication::processEvents();
    const QImage shown = form->Imagem->Widget()->grab().toImage();
    TBitmap screen(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            screen.FillSpan(y, x, x + 1, RGB(c.red(), c.green(), c.blue()));
        }
    }
    EXPECT_TRUE(Matches(screen, expected));
}

TEST_F(Drawing, ACancelledColourKeepsThePreviousOne) {
    Choose(Kind::Retangulo);
    Colour(kAzul);
    Colour(std::nullopt);
    Fill("5", "5", "20", "20");
    Draw();
    expected.Rectangle(5, 5, 25, 25, clBlack, kAzul);
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(Drawing, AZeroSizeFirstDrawingStillTurnsThePictureWhite) {
    Choose(Kind::Retangulo);
    Fill("10", "10", "0", "40");
    Draw();
    EXPECT_TRUE(PictureIsExpected());
}

TEST_F(Drawing, NumbersOutsideSixteenBitsAreDrawnAsTheyComeOut) {
    Choose(Kind::Retangulo);
    // 65546 is 10, 65556 is 20 and -65506 is 30 in 16 bits.
    Fill("65546", "65556", "-65506", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());

    // A left of -1 is 65535: far off the picture.
    Fill("0", "-1", "300", "300");
    Draw();
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Drawing, OnlyRectanglesAreDrawn) {
    Fill("10", "20", "30", "40");
    for (Kind kind : {Kind::Circulo, Kind::Quadrado, Kind::Triangulo}) {
        Choose(kind);
        Draw();
        EXPECT_EQ(form->Imagem->Picture(), nullptr) << kind;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Drawing, TheKeptFigureIsNotDrawnForAnotherKind) {
    Choose(Kind::Retangulo);
    Fill("1", "2", "3", "4");
    Draw();
    Choose(Kind::Triangulo);
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(2, 1, 5, 5, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());
}

struct Entries {
    const char* what;
    std::string topo, esquerda, largura, altura;
    std::string message; // empty: accepted
    int topoValue = 0, esquerdaValue = 0;
    friend void PrintTo(const Entries& e, std::ostream* os) { *os << e.what; }
};

// 4066 characters of a text: the message quoting them would have 4097.
const std::string kTooLong = "Format result longer than 4096 characters.";

std::string Repeated(const std::string& character, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

class Conversions : public MainWindow, public testing::WithParamInterface<Entries> {};

TEST_P(Conversions, AreCheckedBeforeAnythingChanges) {
    const Entries& e = GetParam();
    Choose(Kind::Retangulo);
    Fill("1", "2", "3", "4");
    Draw();
    ExpectedPicture expected(215, 151);
    expected.Rectangle(2, 1, 5, 5, clBlack, clBlack);

    Type(form->edLargura, e.largura);
    Type(form->edTopo, e.topo);
    Type(form->edEsquerda, e.esquerda);
    Type(form->edAltura, e.altura);
    Draw();

    if (e.message.empty()) {
        EXPECT_TRUE(errors.empty());
        expected.Rectangle(e.esquerdaValue, e.topoValue, e.esquerdaValue + 30, e.topoValue + 40,
                           clBlack, clBlack);
        EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], e.message);
    // Nothing drawn.
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));

    // Mended, the next drawing goes through.
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Conversions,
                         testing::Values(Entries{.what = "bad width",
                                                 .topo = "10",
                                                 .esquerda = "20",
                                                 .largura = "12a",
                                                 .altura = "40",
                                                 .message = "'12a' is not a valid integer value."},
                                         Entries{.what = "bad height",
                                                 .topo = "10",
                                                 .esquerda = "20",
                                                 .largura = "30",
                                                 .altura = "4O",
                                                 .message = "'4O' is not a valid integer value."},
                                         Entries{.what = "bad left",
                                                 .topo = "10",
                                                 .esquerda = "x",
                                                 .largura = "30",
                                                 .altura = "40",
                                                 .message = "'x' is not a valid integer value."},
                                         Entries{.what = "bad top",
                                                 .topo = "1.5",
                                                 .esquerda = "20",
                                                 .largura = "30",
                                                 .altura = "40",
                                                 .message = "'1.5' is not a valid integer value."},
                                         Entries{.what = "width first of all",
                                                 .topo = "t",
                                                 .esquerda = "l",
                                                 .largura = "w",
                                                 .altura = "h",
                                                 .message = "'w' is not a valid integer value."},
                                         Entries{.what = "height before left and top",
                                                 .topo = "t",
                                                 .esquerda = "l",
                                                 .largura = "30",
                                                 .altura = "h",
                                                 .message = "'h' is not a valid integer value."},
                                         Entries{.what = "longer than a message quotes",
                                                 .topo = "10",
                                                 .esquerda = "20",
                                                 .largura = std::string(4066, 'w'),
                                                 .altura = "40",
                                                 .message = kTooLong},
                                         Entries{.what = "as long beyond the Basic Plane",
                                                 .topo = "10",
                                                 .esquerda = "20",
                                                 .largura = Repeated("\xF0\x9D\x9F\x8F", 4066),
                                                 .altura = "40",
                                                 .message = kTooLong},
                                         Entries{.what = "hexadecimal",
                                                 .topo = "$1F",
                                                 .esquerda = "+7",
                                                 .largura = "30",
                                                 .altura = "40",
                                                 .message = "",
                                                 .topoValue = 31,
                                                 .esquerdaValue = 7}),
                         CaseName());

} // namespace
