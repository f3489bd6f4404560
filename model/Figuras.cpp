/*
 * Keeps a figure's place, size and colour, and paints a rectangle from them; the setters draw
 * nothing, so changes show at the next Desenhar.
 */
#include "model/Figuras.h"

#include "platform/controls/Image.h"
#include "platform/rtl/Cast.h"

void TFiguraGeometrica::DefinirPosicao(std::uint16_t ATopo, std::uint16_t AEsquerda) {
    topo_ = ATopo;
    esquerda_ = AEsquerda;
}

void TFiguraGeometrica::DefinirCor(TColor ACor) {
    cor_ = ACor;
}

void TRetangulo::DefinirDimensoes(std::uint16_t ATopo, std::uint16_t AEsquerda,
                                  std::uint16_t ALargura, std::uint16_t AAltura) {
    // Top precedes left but width precedes height; all are 16-bit, so swapped arguments still
    // compile.
    DefinirPosicao(ATopo, AEsquerda);
    altura_ = AAltura;
    largura_ = ALargura;
}

void TRetangulo::Desenhar(TObject* AAlvo) {
    TImage* imagem = As<TImage>(AAlvo);
    if (imagem == nullptr) {
        return; // no target, nothing to draw on
    }
    TCanvas& canvas = imagem->Canvas();
    canvas.Brush().SetColor(Cor());

    // Widened before adding: a figure at x = 65535 of width 1 ends at 65536.
    const std::int32_t esquerda = Esquerda();
    const std::int32_t topo = Topo();
    // Takes edges, not sizes: left 10 with width 5 passes 15 as right.
    canvas.Rectangle(esquerda, topo, esquerda + Largura(), topo + Altura());
}
