#pragma once

#include "platform/forms/Form.h"
#include "tests/platform/forms/TestFormLayout.h"

#include <functional>
#include <string_view>

// A small form, its controls made as TestForm.layout describes them.
class TTestForm : public TForm, public TTestFormControls {
public:
    static constexpr std::string_view kClassName = "TTestForm";

    std::string_view ClassName() const override { return kClassName; }

    std::function<void()> onBotao;
    void btBotaoClick(TObject*) {
        if (onBotao) {
            onBotao();
        }
    }
};
