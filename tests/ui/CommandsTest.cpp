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
    bool figure;
    TColor figureColour;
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
    ASSERT_EQ(Figure() != nullptr, session.figure);
    if (session.figure) {
        EXPECT_EQ(Figure()->Cor(), session.figureColour);
        EXPECT_EQ(Figure()->Largura(), 0);
    }
    EXPECT_EQ(form->clCores->Color(), session.dialogColour);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandStates,
    testing::Values(
        Session{"fresh", {}, false, "&Largura:", true, false, 0, clBlack},
        Session{"circle", {Pick(kCirculo)}, true, "&Raio:", false, false, 0, clBlack},
        Session{"square", {Pick(kQuadrado)}, true, "&Lado:", false, false, 0, clBlack},
        Session{"rectangle", {Pick(kRetangulo)}, true, "&Largura:", true, true, clBlack, clBlack},
        Session{"triangle", {Pick(kTriangulo)}, true, "&Base:", true, false, 0, clBlack},
        Session{"rectangle coloured",
                {Pick(kRetangulo), Confirm(clRed)},
                true,
                "&Largura:",
                true,
                true,
                clRed,
                clRed},
        Session{"colour cancelled",
                {Pick(kRetangulo), Confirm(clRed), Cancel()},
                true,
                "&Largura:",
                true,
                true,
                clRed,
                clRed},
        Session{"a later rectangle starts black",
                {Pick(kRetangulo), Confirm(clRed), Pick(kTriangulo), Pick(kRetangulo)},
                true,
                "&Largura:",
                true,
                true,
                clBlack,
                clRed},
        Session{"another kind colours the kept rectangle",
                {Pick(kRetangulo), Pick(kTriangulo), Confirm(kAzul)},
                true,
                "&Base:",
                true,
                true,
                kAzul,
                kAzul},
        Session{"choosing the chosen rectangle changes nothing",
                {Pick(kRetangulo), Confirm(clRed), Pick(kRetangulo)},
                true,
                "&Largura:",
                true,
                true,
                clRed,
                clRed},
        Session{"a colour with no figure stays with the dialog",
                {Pick(kCirculo), Confirm(clRed)},
                true,
                "&Raio:",
                false,
                false,
                0,
                clRed},
        Session{"then the rectangle starts black",
                {Pick(kCirculo), Confirm(clRed), Pick(kRetangulo)},
                true,
                "&Largura:",
                true,
                true,
                clBlack,
                clRed},
        Session{"back from the square",
                {Pick(kQuadrado), Pick(kRetangulo)},
                true,
                "&Largura:",
                true,
                true,
                clBlack,
                clBlack}),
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
    Choose(kRetangulo);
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
    EXPECT_EQ(Figure()->Topo(), 10);
    EXPECT_EQ(Figure()->Esquerda(), 20);
    EXPECT_EQ(Figure()->Largura(), 30);
    EXPECT_EQ(Figure()->Altura(), 40);
}

TEST_F(Drawing, DrawingsAccumulateTheLaterOnTop) {
    Choose(kRetangulo);
    Fill("10", "20", "30", "40");
    Draw();
    Colour(clRed);
    Fill("30", "40", "100", "60");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack).Rectangle(40, 30, 140, 90, clBlack, clRed);
    EXPECT_TRUE(PictureIsExpected());
}

TEST_F(Drawing, ACancelledColourKeepsThePreviousOne) {
    Choose(kRetangulo);
    Colour(kAzul);
    Colour(std::nullopt);
    Fill("5", "5", "20", "20");
    Draw();
    expected.Rectangle(5, 5, 25, 25, clBlack, kAzul);
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(Drawing, AZeroSizeFirstDrawingStillTurnsThePictureWhite) {
    Choose(kRetangulo);
    Fill("10", "10", "0", "40");
    Draw();
    EXPECT_TRUE(PictureIsExpected());
}

TEST_F(Drawing, NumbersOutsideSixteenBitsAreDrawnAsTheyComeOut) {
    Choose(kRetangulo);
    // 65546 is 10, 65556 is 20 and -65506 is 30 in 16 bits.
    Fill("65546", "65556", "-65506", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());

    // A left of -1 is 65535: far off the picture.
    Fill("0", "-1", "300", "300");
    Draw();
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_EQ(Figure()->Esquerda(), 65535);
}

TEST_F(Drawing, OnlyRectanglesAreDrawn) {
    Fill("10", "20", "30", "40");
    for (Kind kind : {kCirculo, kQuadrado, kTriangulo}) {
        Choose(kind);
        Draw();
        EXPECT_EQ(form->Imagem->Picture(), nullptr) << kind;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Drawing, TheKeptFigureIsNotDrawnForAnotherKind) {
    Choose(kRetangulo);
    Fill("1", "2", "3", "4");
    Draw();
    Choose(kTriangulo);
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(2, 1, 5, 5, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_EQ(Figure()->Largura(), 3);
}

struct Entries {
    const char* what;
    std::string topo, esquerda, largura, altura;
    std::string message; // empty: accepted
    int topoValue = 0, esquerdaValue = 0;
    friend void PrintTo(const Entries& e, std::ostream* os) { *os << e.what; }
};

class Conversions : public MainWindow, public testing::WithParamInterface<Entries> {};

TEST_P(Conversions, AreCheckedBeforeAnythingChanges) {
    const Entries& e = GetParam();
    Choose(kRetangulo);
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
        EXPECT_EQ(Figure()->Topo(), e.topoValue);
        EXPECT_EQ(Figure()->Esquerda(), e.esquerdaValue);
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], e.message);
    // Nothing drawn, nothing kept of the rejected entries.
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
    EXPECT_EQ(Figure()->Topo(), 1);
    EXPECT_EQ(Figure()->Esquerda(), 2);
    EXPECT_EQ(Figure()->Largura(), 3);
    EXPECT_EQ(Figure()->Altura(), 4);

    // Mended, the next drawing goes through.
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    testing::Values(
        Entries{"bad width", "10", "20", "12a", "40", "'12a' is not a valid integer value."},
        Entries{"bad height", "10", "20", "30", "4O", "'4O' is not a valid integer value."},
        Entries{"bad left", "10", "x", "30", "40", "'x' is not a valid integer value."},
        Entries{"bad top", "1.5", "20", "30", "40", "'1.5' is not a valid integer value."},
        Entries{"width first of all", "t", "l", "w", "h", "'w' is not a valid integer value."},
        Entries{"height before left and top", "t", "l", "30", "h",
                "'h' is not a valid integer value."},
        Entries{"empty width", "10", "20", "", "40", "'' is not a valid integer value."},
        Entries{"a trailing space", "15 ", "20", "30", "40", "'15 ' is not a valid integer value."},
        Entries{"kept as typed", "10", "20", "3\xC3\xA9", "40",
                "'3\xC3\xA9' is not a valid integer value."},
        Entries{"too long to quote", "10", "20", std::string(4066, '7'), "40",
                "Format result longer than 4096 characters."},
        Entries{"leading spaces", "  15", "20", "30", "40", "", 15, 20},
        Entries{"hexadecimal", "$1F", "+7", "30", "40", "", 31, 7},
        Entries{"minus zero", "-0", "0", "30", "40", "", 0, 0}),
    CaseName());

} // namespace
