#pragma once

#include "model/Figuras.h"
#include "platform/forms/Form.h"
#include "ui/PrincipalLayout.h"

#include <memory>
#include <string_view>

// The main window: choose a kind of figure, give its place and size, colour it
// and draw it into the picture. Its controls, the fields of TForm1Controls,
// are declared and made as Principal.layout describes them.
class TForm1 : public TForm, public TForm1Controls {
public:
    static constexpr std::string_view kClassName = "TForm1";

    std::string_view ClassName() const override { return kClassName; }

    void rgTiposFigurasClick(TObject* Sender);
    void btDesenharClick(TObject* Sender);
    void btColorirClick(TObject* Sender);

private:
    std::unique_ptr<TFiguraGeometrica> Figura;
};

extern TForm1* Form1;
