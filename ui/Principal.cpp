#include "ui/Principal.h"

#include "ui/PrincipalLayout.h"

TForm1* Form1 = nullptr;

void TForm1::Publish(TPublisher& published) {
    published.Layout(kClassName, "Principal.layout", kPrincipalLayout);
    published.Field("rgTiposFiguras", rgTiposFiguras);
    published.Field("btDesenhar", btDesenhar);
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

void TForm1::rgTiposFigurasClick(TObject*) {}

void TForm1::btDesenharClick(TObject*) {}

void TForm1::btColorirClick(TObject*) {}
