/*
 * Checks how a rectangle figure's fields turn into pixels on a TImage. The fixture sizes the
 * image, a test sets the figure's dimensions, position or colour and calls Desenhar, and Matches
 * then compares the image's picture with an expected one built up alongside. Both start white, so
 * whatever a test leaves out of the expected picture must stay white. The narrowing of 32-bit
 * values to 16 bits has a table of its own.
 */
#include "model/Figuras.h"

#include "platform/controls/Image.h"
#include "platform/rtl/Exception.h"

#include "support/ExpectedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int kWidth = 215;
constexpr int kHeight = 151;

class Retangulo : public testing::Test {
protected:
    Retangulo() { imagem.SetBounds(1, 1, kWidth, kHeight); }

    TImage imagem;
    TRetangulo figura;
    ExpectedPicture expected{kWidth, kHeight};
};

TEST_F(Retangulo, StartsWithEveryFieldZero) {
    EXPECT_EQ(figura.Topo(), 0);
    EXPECT_EQ(figura.Esquerda(), 0);
    EXPECT_EQ(figura.Largura(), 0);
    EXPECT_EQ(figura.Altura(), 0);
    EXPECT_EQ(figura.Cor(), clBlack);
}

TEST_F(Retangulo, NewFigureDrawsNothingButThePictureTurnsWhite) {
    figura.Desenhar(&imagem);
    ASSERT_NE(imagem.Picture(), nullptr);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, DrawsFromLeftAndTopWithItsWidthAndHeight) {
    figura.DefinirDimensoes(10, 20, 30, 40);
    figura.Desenhar(&imagem);
    // Dimensions are given as top, left, width, height, but a rectangle as left, top, right,
    // bottom: right is 20 + 30 = 50 and bottom 10 + 40 = 50.
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

// A new place moves the rectangle and keeps its size.
TEST_F(Retangulo, APositionMovesItWhole) {
    figura.DefinirDimensoes(1, 2, 3, 4);
    figura.DefinirPosicao(7, 8);
    figura.Desenhar(&imagem);
    // Top 7 and left 8 with the kept size give right 8 + 3 = 11 and bottom 7 + 4 = 11.
    expected.Rectangle(8, 7, 11, 11, clBlack, clBlack);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

struct Kept {
    std::int32_t given;
    std::uint16_t kept;
};

// Negative values wrap from the top: -65535 + 65536 = 1. The largest 32-bit value has its low 16
// bits all set and keeps 65535; the smallest has them all clear and keeps 0.
TEST(DezesseisBits, KeepsTheValueModulo65536) {
    const Kept table[] = {
        {.given = 0, .kept = 0},
        {.given = 65535, .kept = 65535},
        {.given = 65536, .kept = 0},
        {.given = 65536 + 7, .kept = 7},
        {.given = -1, .kept = 65535},
        {.given = -65535, .kept = 1},
        {.given = -65536, .kept = 0},
        {.given = std::numeric_limits<std::int32_t>::max(), .kept = 65535},
        {.given = std::numeric_limits<std::int32_t>::min(), .kept = 0},
    };
    for (const Kept& row : table) {
        EXPECT_EQ(DezesseisBits(row.given), row.kept) << row.given;
    }
}

struct FarCorner {
    const char* what;
    std::uint16_t topo, esquerda, largura, altura;
};

// Each of these ends past 65535, wholly off the bitmap. Wrapped at 16 bits,
// the far corner would come out on it (at 0, 14 or 64) and the rectangle
// would sweep back across the picture.
TEST_F(Retangulo, CornersAreAddedInThirtyTwoBits) {
    const FarCorner table[] = {
        {.what = "right at 65536", .topo = 0, .esquerda = 65535, .largura = 1, .altura = 20},
        {.what = "right at 65550", .topo = 10, .esquerda = 65530, .largura = 20, .altura = 20},
        {.what = "bottom at 65600", .topo = 65500, .esquerda = 10, .largura = 20, .altura = 100},
    };
    // The rows share one image and one untouched expected picture, so a stray mark from one row
    // fails the later ones too.
    for (const FarCorner& row : table) {
        figura.DefinirDimensoes(row.topo, row.esquerda, row.largura, row.altura);
        figura.Desenhar(&imagem);
        EXPECT_TRUE(Matches(*imagem.Picture(), expected)) << row.what;
    }
}

TEST_F(Retangulo, TheColourCountsFromTheNextDraw) {
    figura.DefinirDimensoes(10, 10, 30, 20);
    figura.Desenhar(&imagem);
    figura.DefinirCor(clRed);
    expected.Rectangle(10, 10, 40, 30, clBlack, clBlack);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));

    figura.DefinirDimensoes(50, 60, 30, 20);
    figura.Desenhar(&imagem);
    expected.Rectangle(60, 50, 90, 70, clBlack, clRed);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, DrawingsAccumulateTheLaterOnTop) {
    figura.DefinirCor(RGB(0, 0, 255));
    figura.DefinirDimensoes(10, 20, 30, 40);
    figura.Desenhar(&imagem);
    figura.DefinirCor(clRed);
    figura.DefinirDimensoes(30, 40, 100, 100);
    figura.Desenhar(&imagem);

    // The two overlap from 40 to 50 across and 30 to 50 down, where the red one, drawn second,
    // must win.
    expected.Rectangle(20, 10, 50, 50, clBlack, RGB(0, 0, 255));
    expected.Rectangle(40, 30, 140, 130, clBlack, clRed);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, RefusesATargetThatIsNoImage) {
    TComponent notAnImage;
    figura.DefinirDimensoes(10, 20, 30, 40);
    try {
        figura.Desenhar(&notAnImage);
        // Reached only if no exception came; FAIL then ends the test.
        FAIL();
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), "Invalid class typecast");
    }
    EXPECT_EQ(figura.Largura(), 30);
    EXPECT_EQ(imagem.Picture(), nullptr);
}

} // namespace
