#include "model/Figuras.h"

#include "platform/controls/Image.h"
#include "platform/rtl/Exception.h"

#include "support/ExpectedPicture.h"

#include <gtest/gtest.h>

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
    expected.Rectangle(20, 10, 50, 50, clBlack, clBlack);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, DimensionsGoThroughThePosition) {
    figura.DefinirDimensoes(1, 2, 3, 4);
    EXPECT_EQ(figura.Topo(), 1);
    EXPECT_EQ(figura.Esquerda(), 2);
    EXPECT_EQ(figura.Largura(), 3);
    EXPECT_EQ(figura.Altura(), 4);
    figura.DefinirPosicao(7, 8);
    EXPECT_EQ(figura.Topo(), 7);
    EXPECT_EQ(figura.Esquerda(), 8);
    EXPECT_EQ(figura.Largura(), 3);
}

TEST_F(Retangulo, KeepsTheLowSixteenBits) {
    const int minusOne = -1;
    const int big = 65536;
    const int bigger = 65536 + 7;
    figura.DefinirDimensoes(static_cast<std::uint16_t>(minusOne), static_cast<std::uint16_t>(big),
                            static_cast<std::uint16_t>(bigger), 65535);
    EXPECT_EQ(figura.Topo(), 65535);
    EXPECT_EQ(figura.Esquerda(), 0);
    EXPECT_EQ(figura.Largura(), 7);
    EXPECT_EQ(figura.Altura(), 65535);
}

TEST_F(Retangulo, CornersAreAddedInThirtyTwoBits) {
    // Wrapped at 16 bits, the right corner would be 0 and the rectangle would
    // sweep the whole picture; unwrapped it lies wholly off the bitmap.
    figura.DefinirDimensoes(0, 65535, 1, 20);
    figura.Desenhar(&imagem);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));

    figura.DefinirDimensoes(65535, 0, 20, 65535);
    figura.Desenhar(&imagem);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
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

    expected.Rectangle(20, 10, 50, 50, clBlack, RGB(0, 0, 255));
    expected.Rectangle(40, 30, 140, 130, clBlack, clRed);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, ZeroSizesCoverNoPixel) {
    figura.DefinirDimensoes(10, 10, 0, 50);
    figura.Desenhar(&imagem);
    figura.DefinirDimensoes(10, 10, 50, 0);
    figura.Desenhar(&imagem);
    EXPECT_TRUE(Matches(*imagem.Picture(), expected));
}

TEST_F(Retangulo, RefusesATargetThatIsNoImage) {
    TComponent notAnImage;
    figura.DefinirDimensoes(10, 20, 30, 40);
    try {
        figura.Desenhar(&notAnImage);
        FAIL();
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), "Invalid class typecast");
    }
    EXPECT_EQ(figura.Largura(), 30);
    EXPECT_EQ(imagem.Picture(), nullptr);
}

TEST_F(Retangulo, WithNoTargetDrawsNothing) {
    figura.DefinirDimensoes(10, 20, 30, 40);
    figura.Desenhar(nullptr);
    EXPECT_EQ(imagem.Picture(), nullptr);
}

} // namespace
