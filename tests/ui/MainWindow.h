#pragma once

#include "ui/Principal.h"
#include "ui/PrincipalPlaces.h"

#include "platform/forms/Application.h"
#include "platform/forms/ErrorBox.h"

#include "support/WhenShown.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Kind = TiposFiguras::Item;

// The form's control of that name, nullptr if none.
inline TControl* ControlNamed(const TForm& form, std::string_view name) {
    for (const auto& component : form.Components()) {
        if (component->Name() == name) {
            return dynamic_cast<TControl*>(component.get());
        }
    }
    return nullptr;
}

// A row of the table the layout compiled to: the control's box within its
// parent, or the window's outer bounds.
inline QRect Designed(const TForm1Place& place) {
    return {place.left, place.top, place.width, place.height};
}
inline QRect Designed(std::string_view name) {
    for (const TForm1Place& place : kTForm1Places) {
        if (place.name == name) {
            return Designed(place);
        }
    }
    ADD_FAILURE() << "no control " << name << " in the layout";
    return {};
}

// The real main window, shown and active, driven through Qt Test's input.
// Error boxes and the colour dialog are answered once their windows show.
class MainWindow : public testing::Test {
public:
    // Of the screen's resolution, unless given another.
    explicit MainWindow(std::optional<int> pixelsPerInch = {}) {
        application.CreateForm(form, pixelsPerInch.value_or(TForm::ScreenPixelsPerInch()));
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    void Choose(Kind kind) {
        QRadioButton* item = form->rgTiposFiguras->Button(kind);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }

    // Types into an empty box, as a user would. Qt Test types only ASCII;
    // other text, and very long text, is pasted in whole.
    static void Type(TEdit* edit, const std::string& text) {
        edit->SetText("");
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii && text.size() <= 100) {
            QTest::keyClicks(edit->Widget(), QString::fromStdString(text));
        } else {
            edit->SetText(text);
        }
    }

    void Fill(const std::string& topo, const std::string& esquerda, const std::string& largura,
              const std::string& altura) {
        Type(form->edTopo, topo);
        Type(form->edEsquerda, esquerda);
        Type(form->edLargura, largura);
        Type(form->edAltura, altura);
    }

    void Draw() { QTest::mouseClick(form->btDesenhar->Widget(), Qt::LeftButton); }

    // Presses "Colorir"; the dialog confirms the colour, or is cancelled.
    void Colour(std::optional<TColor> colour) {
        answer = colour;
        QTest::mouseClick(form->btColorir->Widget(), Qt::LeftButton);
    }

    TApplication application{"figuras"};
    TForm1* form = nullptr;
    std::vector<std::string> errors;
    std::optional<TColor> answer;
    int dialogsShown = 0;
    WhenShown<ErrorBox> errorBoxes{[this](ErrorBox& box) {
        errors.push_back(box.Text().toStdString());
        box.OkButton().click();
    }};
    // The colour dialog confirms `answer`, or is cancelled without one.
    WhenShown<ColorChooser> colourDialogs{[this](ColorChooser& chooser) {
        ++dialogsShown;
        if (answer) {
            chooser.SetCurrentColor(*answer);
            chooser.accept();
        } else {
            chooser.reject();
        }
    }};
};
