// The program as a screen reader finds it: the built executable on an X
// server of its own with accessibility on, its accessible tree read and
// acted on through AT-SPI, as a user who cannot see the screen meets it.

#include "tests/acceptance/ScreenReader.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using Node = ScreenReader::Node;
using Tree = ScreenReader::Tree;

const QString kRetangulo = QString::fromUtf8("Ret\xC3\xA2ngulo");

// The tree as a failure message shows it.
std::string Listing(const Tree& tree) {
    std::string listing;
    for (const Node& node : tree) {
        listing += '\n' + std::string(static_cast<std::size_t>(node.depth) * 2, ' ') +
                   node.role.toStdString() + " \"" + node.name.toStdString() + "\" " +
                   node.states.join(',').toStdString();
    }
    return listing;
}

// What a screen reader hears of one object.
struct Heard {
    QString role;
    QString name;
    bool showing;
};

class ScreenReaderSees : public ProgramOnDisplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(reader_.Ready()) << reader_.Error().toStdString();
        StartProgram(reader_.Environment());
    }

    void TearDown() override {
        if (window_ && window_->Running()) {
            EXPECT_TRUE(window_->Close());
        }
    }

    Tree WaitFor(const std::function<bool(const Tree&)>& wanted) const {
        return reader_.WaitFor(window_->ProcessId(), wanted);
    }
    // Waits until that object is there and `wanted` holds for it.
    Tree WaitFor(
        const QString& role, const QString& name,
        const std::function<bool(const Node&)>& wanted = [](const Node&) { return true; }) const {
        return WaitFor([&](const Tree& tree) {
            const Node* node = Find(tree, role, name);
            return node != nullptr && wanted(*node);
        });
    }

    void Act(const QString& role, const QString& name, const QString& action) const {
        EXPECT_TRUE(reader_.Act(window_->ProcessId(), role, name, action))
            << reader_.Error().toStdString();
    }

    // "Retângulo" chosen through its action, four numbers typed into the
    // boxes and "Desenhar" pressed, all as a screen reader does it.
    void Draw(const QString& topo, const QString& esquerda, const QString& largura,
              const QString& altura) const {
        const QString boxes[][2] = {
            {"Topo:", topo}, {"Esquerda:", esquerda}, {"Largura:", largura}, {"Altura:", altura}};
        for (const auto& [box, text] : boxes) {
            EXPECT_TRUE(reader_.SetText(window_->ProcessId(), "text", box, text))
                << reader_.Error().toStdString();
        }
        Act("push button", "Desenhar", "Press");
    }

    void ChooseRectangle() const {
        Act("radio button", kRetangulo, "Toggle");
        const Tree tree = WaitFor("push button", "Desenhar",
                                  [](const Node& button) { return button.Has("showing"); });
        ASSERT_NE(Find(tree, "push button", "Desenhar"), nullptr) << Listing(tree);
    }

    static QString PictureDescription(const Tree& tree) {
        const Node* picture = Find(tree, "image", "Picture");
        return picture != nullptr ? picture->description : QStringLiteral("(no picture)");
    }

    ScreenReader reader_{display_};
};

TEST_F(ScreenReaderSees, EveryControlThePictureTheChoiceByActionAndTheErrorBox) {
    Tree tree = WaitFor("frame", "Form1");
    const Heard controls[] = {
        {"frame", "Form1", true},
        {"panel", "Figura", true},
        {"radio button", "Circulo", true},
        {"radio button", "Quadrado", true},
        {"radio button", kRetangulo, true},
        {"radio button", QString::fromUtf8("Tri\xC3\xA2ngulo"), true},
        {"push button", "Desenhar", false},
        {"push button", "Colorir", false},
        {"label", "Topo:", false},
        {"text", "Topo:", false},
        {"label", "Esquerda:", false},
        {"text", "Esquerda:", false},
        {"label", "Largura:", false},
        {"text", "Largura:", false},
        {"label", "Altura:", false},
        {"text", "Altura:", false},
        {"image", "Picture", true},
    };
    for (const Heard& control : controls) {
        const Node* node = Find(tree, control.role, control.name);
        ASSERT_NE(node, nullptr) << control.role.toStdString() << " \""
                                 << control.name.toStdString() << "\" in" << Listing(tree);
        EXPECT_EQ(node->Has("showing"), control.showing) << control.name.toStdString();
    }
    // The two panels have no caption; nothing is heard as a second window.
    EXPECT_EQ(std::count_if(tree.begin(), tree.end(),
                            [](const Node& n) { return n.role == "panel" && n.name.isEmpty(); }),
              2);
    EXPECT_EQ(
        std::count_if(tree.begin(), tree.end(), [](const Node& n) { return n.role == "frame"; }),
        1);
    EXPECT_EQ(PictureDescription(tree), "No drawing yet");
    EXPECT_TRUE(Find(tree, "radio button", "Circulo")->actions.contains("Toggle"));

    // Tab does not reach the group before a choice; its action does.
    ASSERT_NO_FATAL_FAILURE(ChooseRectangle());
    tree = WaitFor("text", "Altura:", [](const Node& box) { return box.Has("showing"); });
    const Node* chosen = Find(tree, "radio button", kRetangulo);
    ASSERT_NE(chosen, nullptr) << Listing(tree);
    EXPECT_TRUE(chosen->Has("checked"));

    Draw("10", "20", "30", "40");
    const QString drawn = "1 rectangle drawn; the last one at left 20, top 10, width 30, "
                          "height 40, filled with red 0, green 0, blue 0";
    tree = WaitFor([&](const Tree& t) { return PictureDescription(t) == drawn; });
    EXPECT_EQ(PictureDescription(tree), drawn);

    Draw("10", "20", "12a", "40");
    tree = WaitFor("alert", "Figuras");
    const Node* box = Find(tree, "alert", "Figuras");
    ASSERT_NE(box, nullptr) << Listing(tree);
    EXPECT_TRUE(box->Has("modal"));
    EXPECT_NE(Find(tree, "label", "'12a' is not a valid integer value."), nullptr);
    Act("push button", "OK", "Press");
    tree = WaitFor([](const Tree& t) { return Find(t, "alert", "Figuras") == nullptr; });
    EXPECT_EQ(Find(tree, "alert", "Figuras"), nullptr);
    EXPECT_EQ(PictureDescription(tree), drawn);
}

TEST_F(ScreenReaderSees, TheColourDialogsPartsWithTheirValuesAndStates) {
    ASSERT_NO_FATAL_FAILURE(ChooseRectangle());
    Act("push button", "Colorir", "Press");
    Tree tree = WaitFor("dialog", "Color");
    const Node* dialog = Find(tree, "dialog", "Color");
    ASSERT_NE(dialog, nullptr) << Listing(tree);
    EXPECT_TRUE(dialog->Has("modal"));

    Act("push button", "Define Custom Colors >>", "Press");
    tree = WaitFor("slider", "Luminance", [](const Node& bar) { return bar.Has("showing"); });
    const Node* bar = Find(tree, "slider", "Luminance");
    ASSERT_NE(bar, nullptr) << Listing(tree);
    EXPECT_EQ(bar->value, 0);
    EXPECT_EQ(bar->minimum, 0);
    EXPECT_EQ(bar->maximum, 240);
    const QRegularExpression blackField(QStringLiteral("^Hue \\d+, saturation 0$"));
    EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [&](const Node& n) {
        return n.role == "image" && blackField.match(n.name).hasMatch();
    })) << Listing(tree);
    EXPECT_NE(Find(tree, "list", "Basic colors:"), nullptr);
    EXPECT_NE(Find(tree, "list", "Custom colors:"), nullptr);

    // The swatch of the dialog's colour, black, is the one selected.
    const auto selected = [](const Tree& t) {
        QStringList found;
        for (const Node& n : t) {
            if (n.role == "list item" && n.Has("selected")) {
                found.append(n.description);
            }
        }
        return found;
    };
    EXPECT_EQ(selected(tree), QStringList{"Basic color 48"});
    const Node* black = Find(tree, "list item", "Red 0, green 0, blue 0");
    ASSERT_NE(black, nullptr);
    EXPECT_TRUE(black->Has("selectable"));
    // The sample of the current colour is a picture of it, nothing to press.
    const Node* sample = Find(tree, "image", "Red 0, green 0, blue 0");
    ASSERT_NE(sample, nullptr) << Listing(tree);
    EXPECT_EQ(sample->description, "Current color");
    EXPECT_TRUE(sample->actions.isEmpty());
    EXPECT_EQ(Find(tree, "push button", "Red 0, green 0, blue 0"), nullptr);

    Act("list item", "Red 255, green 0, blue 0", "Press");
    tree = WaitFor("list item", "Red 255, green 0, blue 0",
                   [](const Node& swatch) { return swatch.Has("selected"); });
    EXPECT_EQ(selected(tree), QStringList{"Basic color 17"});
    EXPECT_NE(Find(tree, "image", "Hue 0, saturation 240"), nullptr);
    bar = Find(tree, "slider", "Luminance");
    ASSERT_NE(bar, nullptr) << Listing(tree);
    EXPECT_EQ(bar->value, 120);

    EXPECT_TRUE(reader_.SetValue(window_->ProcessId(), "slider", "Luminance", 60))
        << reader_.Error().toStdString();
    tree = WaitFor("image", "Red 128, green 0, blue 0");
    EXPECT_NE(Find(tree, "image", "Red 128, green 0, blue 0"), nullptr) << Listing(tree);
    // The slider's own steps, as a screen reader offers them.
    Act("slider", "Luminance", "Increase");
    tree = WaitFor("slider", "Luminance", [](const Node& bar) { return bar.value == 61; });
    bar = Find(tree, "slider", "Luminance");
    ASSERT_NE(bar, nullptr) << Listing(tree);
    EXPECT_EQ(bar->value, 61);

    Act("push button", "OK", "Press");
    tree = WaitFor([](const Tree& t) { return Find(t, "dialog", "Color") == nullptr; });
    ASSERT_EQ(Find(tree, "dialog", "Color"), nullptr);
    Draw("1", "2", "3", "4");
    const QString drawn = "1 rectangle drawn; the last one at left 2, top 1, width 3, "
                          "height 4, filled with red 130, green 0, blue 0";
    tree = WaitFor([&](const Tree& t) { return PictureDescription(t) == drawn; });
    EXPECT_EQ(PictureDescription(tree), drawn);
}

} // namespace
