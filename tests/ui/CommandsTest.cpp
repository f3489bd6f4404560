/*
 * Plays a user's clicks and entries on the main window and checks what it shows, draws and
 * reports. Most tests are tables: a row holds a list of steps or a set of entries with the outcome
 * expected of them, and a parameterized fixture runs each row on the window. Drawings are compared
 * pixel by pixel with an ExpectedPicture, which a test paints in step with the program. Because
 * later drawings go on top of earlier ones, that picture has to keep the earlier rectangles too.
 */
#include "tests/ui/MainWindow.h"

#include "support/CaseName.h"
#include "support/ExpectedPicture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One step of a user's session.
using Step = std::function<void(MainWindow&)>;

// The step holds the kind alone and gets its window when it is played, so steps can be built
// before any window exists.
Step Pick(Kind kind) {
    return [kind](MainWindow& w) { w.Choose(kind); };
}
Step Confirm(TColor colour) {
    return [colour](MainWindow& w) { w.Colour(colour); };
}

// The steps the tables are made of.
const Step kCirculo = Pick(Kind::Circulo);
const Step kQuadrado = Pick(Kind::Quadrado);
const Step kRetangulo = Pick(Kind::Retangulo);
const Step kTriangulo = Pick(Kind::Triangulo);
const Step kRed = Confirm(clRed);
// Without a colour the dialog counts as cancelled: the colour cancelled row expects both the
// figure and the dialog to stay red.
const Step kCancel = [](MainWindow& w) { w.Colour(std::nullopt); };

// Steps are functions outside the fixture, so the members they call, Choose and Colour, have to be
// public in MainWindow.
void Play(MainWindow& window, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        step(window);
    }
}

// What the window shows of the entry panel after the choices.
struct Shown {
    // Serves as the test's name through CaseName and as the printed form of the row.
    const char* what;
    std::vector<Step> steps;
    bool panelShown;
    std::string thirdCaption;
    bool heightRowShown;
    friend void PrintTo(const Shown& s, std::ostream* os) { *os << s.what; }
};

// The rows copy the steps defined above. Objects of one file are initialized in the order they are
// written, so these tables must stay below the steps.
const Shown kShown[] = {
    {"fresh", {}, false, "&Largura:", true},
    {"circle", {kCirculo}, true, "&Raio:", false},
    {"square", {kQuadrado}, true, "&Lado:", false},
    {"rectangle", {kRetangulo}, true, "&Largura:", true},
    {"triangle", {kTriangulo}, true, "&Base:", true},
    {"back from the square", {kQuadrado, kRetangulo}, true, "&Largura:", true},
};

// MainWindow is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CommandStates : public MainWindow, public testing::WithParamInterface<Shown> {};

TEST_P(CommandStates, FollowTheChoices) {
    const Shown& shown = GetParam();
    Play(*this, shown.steps);
    EXPECT_EQ(form->pnFigura->Widget()->isVisible(), shown.panelShown);
    EXPECT_EQ(form->btColorir->Widget()->isVisible(), shown.panelShown);
    EXPECT_EQ(form->btDesenhar->Widget()->isVisible(), shown.panelShown);
    EXPECT_EQ(form->lbLargura->Caption(), shown.thirdCaption);
    // The fresh row expects this to be true while pnFigura's widget is hidden, so the two kinds of
    // check can differ.
    EXPECT_EQ(form->lbAltura->Visible(), shown.heightRowShown);
    EXPECT_EQ(form->edAltura->Visible(), shown.heightRowShown);
    EXPECT_TRUE(errors.empty());
}

// CaseName turns spaces and punctuation into underscores, and the results must be unique: two rows
// may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Table, CommandStates, testing::ValuesIn(kShown), CaseName());

// The colour the next "Desenhar" fills with, and the one the dialog opens on.
struct Colours {
    const char* what;
    std::vector<Step> steps;
    std::optional<TColor> drawn; // none: nothing is drawn
    TColor dialogColour;
    friend void PrintTo(const Colours& c, std::ostream* os) { *os << c.what; }
};

// The figure and the dialog keep separate colours. After rectangle, red, triangle, rectangle, the
// new rectangle fills black while the dialog still opens on red. Choosing the rectangle that is
// already chosen starts no new one, so its red stays.
const Colours kColours[] = {
    {"rectangle", {kRetangulo}, clBlack, clBlack},
    {"rectangle coloured", {kRetangulo, kRed}, clRed, clRed},
    {"colour cancelled", {kRetangulo, kRed, kCancel}, clRed, clRed},
    {"a later rectangle starts black", {kRetangulo, kRed, kTriangulo, kRetangulo}, clBlack, clRed},
    {"choosing the chosen rectangle changes nothing", {kRetangulo, kRed, kRetangulo}, clRed, clRed},
    {"a colour with no figure stays with the dialog", {kCirculo, kRed}, std::nullopt, clRed},
    {"then the rectangle starts black", {kCirculo, kRed, kRetangulo}, clBlack, clRed},
    {"back from the square", {kQuadrado, kRetangulo}, clBlack, clBlack},
};

class CommandColours : public MainWindow, public testing::WithParamInterface<Colours> {};

TEST_P(CommandColours, FollowTheClicks) {
    const Colours& colours = GetParam();
    Play(*this, colours.steps);
    EXPECT_EQ(form->clCores->Color(), colours.dialogColour);
    Fill("10", "20", "30", "40");
    Draw();
    // Fatal, because the picture is dereferenced below when a drawing is expected.
    ASSERT_EQ(form->Imagem->Picture() != nullptr, colours.drawn.has_value());
    // Only the inside takes the chosen colour; the outline stays black. Left 20 with width 30 and
    // top 10 with height 40 give the exclusive edges 50 and 50.
    if (colours.drawn) {
        EXPECT_TRUE(
            Matches(*form->Imagem->Picture(),
                    ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, *colours.drawn)));
    }
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CommandColours, testing::ValuesIn(kColours), CaseName());

class Drawing : public MainWindow {
protected:
    // Starts white for each test and has to be painted along with each drawing that should show.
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
    // The grabbed image is copied into a TBitmap, one span of a single pixel at a time, so that
    // Matches can compare it as well. That also checks the widget's size, since the picture has to
    // match in width and height.
    TBitmap screen(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            screen.FillSpan(y, x, x + 1, RGB(c.red(), c.green(), c.blue()));
        }
    }
    EXPECT_TRUE(Matches(screen, expected));
}

TEST_F(Drawing, AZeroSizeFirstDrawingStillTurnsThePictureWhite) {
    Choose(Kind::Retangulo);
    Fill("10", "10", "0", "40");
    Draw();
    // Nothing was painted into the expected picture, so this asks for an all-white one. A missing
    // picture would fail here, which sets a rectangle of no width apart from drawing nothing.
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
    // The expected picture stays as it was. Had the left been taken as -1, the rectangle would
    // have covered columns 0 to 298 and blackened much of the picture.
    EXPECT_TRUE(PictureIsExpected());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Drawing, OnlyRectanglesAreDrawn) {
    Fill("10", "20", "30", "40");
    for (Kind kind : {Kind::Circulo, Kind::Quadrado, Kind::Triangulo}) {
        Choose(kind);
        Draw();
        // Not even a white picture may appear, unlike after a rectangle of no size.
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
    // Only the first rectangle is expected: left 2 and top 1 with width 3 and height 4 end at 5
    // and 5. Neither the old figure nor the new entries may be drawn for the triangle.
    expected.Rectangle(2, 1, 5, 5, clBlack, clBlack);
    EXPECT_TRUE(PictureIsExpected());
}

struct Entries {
    const char* what;
    std::string topo, esquerda, largura, altura;
    std::string message;          // empty: accepted
    // Read only when the message is empty; the rejected rows carry zeros.
    int topoValue, esquerdaValue; // where an accepted drawing lands
    friend void PrintTo(const Entries& e, std::ostream* os) { *os << e.what; }
};

// 4066 characters of a text: the message quoting them would have 4097.
const std::string kTooLong = "Format result longer than 4096 characters.";

// Takes a string because a character may have several bytes: the one in the table has four, so
// 4066 of them are 16264 bytes and still count as 4066 characters.
std::string Repeated(const std::string& character, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

// Width is converted first, then height, then the other two; a row with several bad entries
// expects the first alone to be reported. No row has both left and top bad with the rest good, so
// their order is left open. The messages end in a full stop that StrToInt's own text does not
// have.
const Entries kEntries[] = {
    {"bad width", "10", "20", "12a", "40", "'12a' is not a valid integer value.", 0, 0},
    {"bad height", "10", "20", "30", "4O", "'4O' is not a valid integer value.", 0, 0},
    {"bad left", "10", "x", "30", "40", "'x' is not a valid integer value.", 0, 0},
    {"bad top", "1.5", "20", "30", "40", "'1.5' is not a valid integer value.", 0, 0},
    {"width first of all", "t", "l", "w", "h", "'w' is not a valid integer value.", 0, 0},
    {"height before left and top", "t", "l", "30", "h", "'h' is not a valid integer value.", 0, 0},
    {"longer than a message quotes", "10", "20", std::string(4066, 'w'), "40", kTooLong, 0, 0},
    {"as long beyond the Basic Plane", "10", "20", Repeated("\xF0\x9D\x9F\x8F", 4066), "40", kTooLong, 0, 0},
    {"hexadecimal", "$1F", "+7", "30", "40", "", 31, 7},
};

class Conversions : public MainWindow, public testing::WithParamInterface<Entries> {};

TEST_P(Conversions, AreCheckedBeforeAnythingChanges) {
    const Entries& e = GetParam();
    // A first drawing gives the picture known content, so that a rejected one can be seen to leave
    // it alone.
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
        // The width of 30 and height of 40 are fixed here, so an accepted row must use them. For
        // $1F and +7 the rectangle runs from column 7 to 37 and from row 31 to 71, ends exclusive.
        expected.Rectangle(e.esquerdaValue, e.topoValue, e.esquerdaValue + 30, e.topoValue + 40,
                           clBlack, clBlack);
        EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
        return;
    }
    // Fatal, because the next line reads the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], e.message);
    // Nothing drawn.
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));

    // Mended, the next drawing goes through.
    Fill("10", "20", "30", "40");
    Draw();
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(Matches(*form->Imagem->Picture(), expected));
    // Still one: the mended drawing added no error of its own.
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Conversions, testing::ValuesIn(kEntries), CaseName());

} // namespace
