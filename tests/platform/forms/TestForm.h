#pragma once

#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

// A small form whose layout each test writes itself.
class TTestForm : public TForm {
public:
    static constexpr std::string_view kClassName = "TTestForm";

    explicit TTestForm(std::string layout = kLayout) : layout_(std::move(layout)) {}

    TPanel* pnPainel = nullptr;
    TLabel* lbRotulo = nullptr;
    TEdit* edCaixa = nullptr;
    TBitBtn* btBotao = nullptr;

    std::function<void()> onBotao;
    void btBotaoClick(TObject*) {
        if (onBotao) {
            onBotao();
        }
    }

    static constexpr const char* kLayout = R"(TTestForm Teste {
    Caption = "Teste"
    Left = 10
    Top = 20
    Width = 300
    Height = 200
    TPanel pnPainel {
        Left = 8
        Top = 8
        Width = 200
        Height = 100
        TLabel lbRotulo {
            Left = 4
            Top = 4
            Width = 48
            Height = 13
            Caption = "&Rotulo:"
            FocusControl = edCaixa
        }
        TEdit edCaixa {
            Left = 60
            Top = 4
            Width = 98
            Height = 21
        }
    }
    TBitBtn btBotao {
        Left = 210
        Top = 8
        Width = 75
        Height = 25
        Caption = "&Botao"
        OnClick = btBotaoClick
    }
}
)";

protected:
    void Publish(TPublisher& published) override {
        published.Layout(kClassName, "teste.layout", layout_);
        published.Field("pnPainel", pnPainel);
        published.Field("lbRotulo", lbRotulo);
        published.Field("edCaixa", edCaixa);
        published.Field("btBotao", btBotao);
        published.Handler("btBotaoClick", this, &TTestForm::btBotaoClick);
    }

private:
    std::string layout_;
};
