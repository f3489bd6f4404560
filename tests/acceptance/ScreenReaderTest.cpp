// The program as a screen reader finds it: the built executable on an X
// server of its own with accessibility on, its accessible tree read and
// acted on through AT-SPI, as a user who cannot see the screen meets it.

#include "tests/acceptance/ScreenReader.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using Node = ScreenReader::Node;
using Tree = ScreenReader::Tree;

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

    // Named "Imagem", and once something is drawn, after it what was.
    static const Node* Picture(const Tree& tree) {
        const auto found = std::find_if(tree.begin(), tree.end(), [](const Node& node) {
            return node.role == "image" && node.name.startsWith("Imagem");
        });
        return found != tree.end() ? &*found : nullptr;
    }
    static QString PictureDescription(const Tree& tree) {
        const Node* picture = Picture(tree);
        return picture != nullptr ? picture->description : QStringLiteral("(no picture)");
    }

    ScreenReader reader_{display_};
};

// Every control of the window as it starts, and whether it shows.
const Heard kControls[] = {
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
    {"image", "Imagem", true},
};

bool HasEveryControl(const Tree& tree) {
    return std::all_of(std::begin(kControls), std::end(kControls), [&](const Heard& control) {
        return Find(tree, control.role, control.name) != nullptr;
    });
}

TEST_F(ScreenReaderSees, EveryControlThePictureTheChoiceByActionAndTheErrorBox) {
    Tree tree = WaitFor("frame", "Form1");
    for (const Heard& control : kControls) {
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
    EXPECT_EQ(PictureDescription(tree), "Nenhum desenho na imagem");
    EXPECT_TRUE(Find(tree, "radio button", "Circulo")->actions.contains("Toggle"));

    // The item's action chooses it, as a click does.
    ASSERT_NO_FATAL_FAILURE(ChooseRectangle());
    tree = WaitFor("text", "Altura:", [](const Node& box) { return box.Has("showing"); });
    const Node* chosen = Find(tree, "radio button", kRetangulo);
    ASSERT_NE(chosen, nullptr) << Listing(tree);
    EXPECT_TRUE(chosen->Has("checked"));

    Draw("10", "20", "30", "40");
    const QString drawn = kRetangulo + " desenhado em esquerda 20, topo 10, largura 30, "
                                       "altura 40, cor preta; 1 desenho na imagem";
    tree = WaitFor([&](const Tree& t) { return PictureDescription(t) == drawn; });
    EXPECT_EQ(PictureDescription(tree), drawn);
    EXPECT_EQ(Picture(tree)->name, "Imagem: " + drawn);

    Draw("10", "20", "12a", "40");
    tree = WaitFor("alert", "Figuras");
    const Node* box = Find(tree, "alert", "Figuras");
    ASSERT_NE(box, nullptr) << Listing(tree);
    EXPECT_TRUE(box->Has("modal"));
    EXPECT_EQ(box->description, "'12a' is not a valid integer value.");
    Act("push button", "OK", "Press");
    tree = WaitFor([](const Tree& t) { return Find(t, "alert", "Figuras") == nullptr; });
    EXPECT_EQ(Find(tree, "alert", "Figuras"), nullptr);
    EXPECT_EQ(PictureDescription(tree), drawn);
}

// A screen reader started after the program, as a user starts Orca once the
// window is open: the desktop's status says none runs until it turns on.
class ScreenReaderStartedLater : public ScreenReaderSees {
protected:
    void SetUp() override {
        ASSERT_TRUE(reader_.Ready()) << reader_.Error().toStdString();
        ASSERT_TRUE(reader_.SetStatus(false)) << reader_.Error().toStdString();
        StartProgram(reader_.DesktopEnvironment());
    }
};

TEST_F(ScreenReaderStartedLater, FindsTheWindowAndEveryControl) {
    ASSERT_TRUE(reader_.SetStatus(true)) << reader_.Error().toStdString();
    const Tree tree = WaitFor(HasEveryControl);
    EXPECT_TRUE(HasEveryControl(tree)) << reader_.Error().toStdString() << Listing(tree);
}

// What only the bus shows of the colour dialog: that it is modal there, and
// that its parts are chosen and set through it, the slider's own steps
// included; their names, roles and values are the in-process tests' (ChooserHeard).
TEST_F(ScreenReaderSees, TheColourDialogModalAndItsPartsActedOnThroughTheBus) {
    ASSERT_NO_FATAL_FAILURE(ChooseRectangle());
    Act("push button", "Colorir", "Press");
    Tree tree = WaitFor("dialog", "Color");
    const Node* dialog = Find(tree, "dialog", "Color");
    ASSERT_NE(dialog, nullptr) << Listing(tree);
    EXPECT_TRUE(dialog->Has("modal"));

    Act("push button", "Define Custom Colors >>", "Press");
    Act("list item", "Red", "Press");
    EXPECT_TRUE(reader_.SetValue(window_->ProcessId(), "slider", "Luminance", 60))
        << reader_.Error().toStdString();
    Act("slider", "Luminance", "Increase");
    tree = WaitFor("slider", "Luminance", [](const Node& bar) { return bar.value == 61; });
    const Node* bar = Find(tree, "slider", "Luminance");
    ASSERT_NE(bar, nullptr) << Listing(tree);
    EXPECT_EQ(bar->value, 61);
    EXPECT_EQ(bar->minimum, 0);
    EXPECT_EQ(bar->maximum, 240);
    const Node* red = Find(tree, "list item", "Red");
    ASSERT_NE(red, nullptr) << Listing(tree);
    EXPECT_TRUE(red->Has("selected"));
    EXPECT_NE(Find(tree, "image", "Red 130, green 0, blue 0"), nullptr) << Listing(tree);

    Act("push button", "OK", "Press");
    Draw("1", "2", "3", "4");
    const QString drawn = kRetangulo + " desenhado em esquerda 2, topo 1, largura 3, altura 4, "
                                       "cor vermelho 130, verde 0, azul 0; 1 desenho na imagem";
    tree = WaitFor([&](const Tree& t) { return PictureDescription(t) == drawn; });
    EXPECT_EQ(PictureDescription(tree), drawn);
}

// The colour dialog is the platform's, so it speaks the user's language:
// every text of it read through the bus is in that one language.
struct DialogLanguage {
    const char* name;
    const char* lang;
    QString title;
    QString define;
    // Words of the other language, none of which may be heard.
    QStringList foreign;
};

class ColourDialogIn : public ScreenReaderSees, public testing::WithParamInterface<DialogLanguage> {
protected:
    void SetUp() override {
        ASSERT_TRUE(reader_.Ready()) << reader_.Error().toStdString();
        QProcessEnvironment environment = reader_.Environment();
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            environment.remove(QLatin1String(variable));
        }
        environment.insert(QStringLiteral("LANG"), QLatin1String(GetParam().lang));
        StartProgram(environment);
    }
};

TEST_P(ColourDialogIn, EveryTextInOneLanguage) {
    ASSERT_NO_FATAL_FAILURE(ChooseRectangle());
    Act("push button", "Colorir", "Press");
    Tree tree = WaitFor("dialog", GetParam().title);
    ASSERT_NE(Find(tree, "dialog", GetParam().title), nullptr) << Listing(tree);
    Act("push button", GetParam().define, "Press");
    tree = WaitFor("slider",
                   GetParam().name == std::string("Portuguese") ? "Luminosidade" : "Luminance",
                   [](const Node& bar) { return bar.Has("showing"); });
    const auto dialog = std::find_if(tree.begin(), tree.end(),
                                     [](const Node& node) { return node.role == "dialog"; });
    ASSERT_NE(dialog, tree.end()) << Listing(tree);
    int heard = 0;
    for (auto node = dialog; node != tree.end() && (node == dialog || node->depth > dialog->depth);
         ++node) {
        for (const QString& text : {node->name, node->description, node->text}) {
            ++heard;
            EXPECT_FALSE(text.contains(u'&')) << text.toStdString();
            for (const QString& word :
                 text.split(QRegularExpression("[^\\w-]+"), Qt::SkipEmptyParts)) {
                EXPECT_FALSE(GetParam().foreign.contains(word))
                    << node->role.toStdString() << " \"" << text.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(heard, 100);
    Act("push button", GetParam().name == std::string("Portuguese") ? "Cancelar" : "Cancel",
        "Press");
    EXPECT_TRUE(display_.WaitUntilGone(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ColourDialogIn,
    testing::Values(DialogLanguage{"Portuguese",
                                   "pt_BR.UTF-8",
                                   "Cor",
                                   "Definir cores personalizadas >>",
                                   {"Color",     "Colors",     "colors", "Basic",   "basic",
                                    "Custom",    "Define",     "Cancel", "Hue",     "Red",
                                    "red",       "Green",      "green",  "Blue",    "blue",
                                    "Luminance", "saturation", "Add",    "Current", "Black",
                                    "White"}},
                    DialogLanguage{"English",
                                   "C.UTF-8",
                                   "Color",
                                   "Define Custom Colors >>",
                                   {"Cor", "Cores", "b\u00e1sica", "b\u00e1sicas", "personalizada",
                                    "personalizadas", "Definir", "Cancelar", "Matiz",
                                    "satura\u00e7\u00e3o", "Luminosidade", "Vermelho", "vermelho",
                                    "verde", "azul", "Adicionar", "atual", "Preta", "Branca"}}),
    [](const testing::TestParamInfo<DialogLanguage>& info) {
        return std::string(info.param.name);
    });

} // namespace
