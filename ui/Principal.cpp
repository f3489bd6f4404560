#include "ui/Principal.h"

#include "ui/PrincipalPlaces.h"

#include "platform/rtl/Cast.h"
#include "platform/rtl/StrToInt.h"

#include <cassert>
#include <cstdint>

TForm1* Form1 = nullptr;

void TForm1::rgTiposFigurasClick(TObject*) {
    pnFigura->Show();
    btColorir->Show();
    btDesenhar->Show();
    switch (rgTiposFiguras->ItemIndex()) {
    case TiposFiguras::Circulo:
        lbLargura->SetCaption("&Raio:");
        lbAltura->Hide();
        edAltura->Hide();
        break;
    case TiposFiguras::Quadrado:
        lbLargura->SetCaption("&Lado:");
        lbAltura->Hide();
        edAltura->Hide();
        break;
    case TiposFiguras::Retangulo:
        lbLargura->SetCaption("&Largura:");
        lbAltura->Show();
        edAltura->Show();
        Figura = std::make_unique<TRetangulo>();
        break;
    case TiposFiguras::Triangulo:
        lbLargura->SetCaption("&Base:");
        lbAltura->Show();
        edAltura->Show();
        break;
    default:
        break;
    }
}

void TForm1::btDesenharClick(TObject*) {
    // The command draws rectangles only: for the other kinds, and with none
    // chosen, it does nothing.
    if (rgTiposFiguras->ItemIndex() != TiposFiguras::Retangulo) {
        return;
    }
    TRetangulo* retangulo = As<TRetangulo>(Figura.get());
    assert(retangulo != nullptr); // choosing the rectangle made one

    // All four are read before the figure changes, so a bad one leaves it as it was.
    const std::int32_t largura = StrToInt(edLargura->Text());
    const std::int32_t altura = StrToInt(edAltura->Text());
    const std::int32_t esquerda = StrToInt(edEsquerda->Text());
    const std::int32_t topo = StrToInt(edTopo->Text());

    retangulo->DefinirDimensoes(DezesseisBits(topo), DezesseisBits(esquerda),
                                DezesseisBits(largura), DezesseisBits(altura));
    retangulo->Desenhar(Imagem);
}

void TForm1::btColorirClick(TObject*) {
    // With no rectangle made yet there is nothing to colour; the dialog still
    // keeps the colour as its next preset.
    if (clCores->Execute() && Figura != nullptr) {
        Figura->DefinirCor(clCores->Color());
    }
}
