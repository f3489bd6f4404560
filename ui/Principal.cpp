#include "ui/Principal.h"

#include "ui/PrincipalLayout.h"
#include "ui/TiposFiguras.h"

#include "platform/rtl/Cast.h"
#include "platform/rtl/StrToInt.h"

#include <cassert>
#include <cstdint>

TForm1* Form1 = nullptr;

void TForm1::Publish(TPublisher& published) {
    published.Layout(kClassName, "Principal.layout", kPrincipalLayout);
    published.Field("rgTiposFiguras", rgTiposFiguras);
    published.Field("btDesenhar", btDesenhar);
    published.Field("clCores", clCores);
    published.Field("btColorir", btColorir);
    published.Field("pnImagem", pnImagem);
    published.Field("Imagem", Imagem);
    published.Field("pnFigura", pnFigura);
    published.Field("lbTopo", lbTopo);
    published.Field("lbEsquerda", lbEsquerda);
    published.Field("lbLargura", lbLargura);
    published.Field("lbAltura", lbAltura);
    published.Field("edTopo", edTopo);
    published.Field("edEsquerda", edEsquerda);
    published.Field("edLargura", edLargura);
    published.Field("edAltura", edAltura);
    published.Handler("rgTiposFigurasClick", this, &TForm1::rgTiposFigurasClick);
    published.Handler("btDesenharClick", this, &TForm1::btDesenharClick);
    published.Handler("btColorirClick", this, &TForm1::btColorirClick);
}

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
    // Only rectangles are drawn so far.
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
