#pragma once

#include "model/Figuras.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/dialogs/ColorDialog.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string_view>

// The main window: choose a kind of figure, give its place and size, colour it
// and draw it into the picture.
class TForm1 : public TForm {
public:
    static constexpr std::string_view kClassName = "TForm1";

    std::string_view ClassName() const override { return kClassName; }

    TRadioGroup* rgTiposFiguras = nullptr;
    TBitBtn* btDesenhar = nullptr;
    TColorDialog* clCores = nullptr;
    TBitBtn* btColorir = nullptr;
    TPanel* pnImagem = nullptr;
    TImage* Imagem = nullptr;
    TPanel* pnFigura = nullptr;
    TLabel* lbTopo = nullptr;
    TLabel* lbEsquerda = nullptr;
    TLabel* lbLargura = nullptr;
    TLabel* lbAltura = nullptr;
    TEdit* edTopo = nullptr;
    TEdit* edEsquerda = nullptr;
    TEdit* edLargura = nullptr;
    TEdit* edAltura = nullptr;

    void rgTiposFigurasClick(TObject* Sender);
    void btDesenharClick(TObject* Sender);
    void btColorirClick(TObject* Sender);

protected:
    void Publish(TPublisher& published) override;

private:
    std::unique_ptr<TFiguraGeometrica> Figura;
};

extern TForm1* Form1;
