// A blind user's whole task with Orca, the screen reader: the program on an
// X server of its own with a window manager, Orca on the accessibility bus,
// everything done by keyboard and by the actions Orca offers, and at each
// step what Orca said, read from what it gave its synthesizer.

#include "tests/acceptance/Orca.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/ScreenReader.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <iostream>

namespace {

const QString kDrawn = kRetangulo + QString::fromUtf8(" desenhado em ");

class OrcaSays : public ProgramOnDisplay {
protected:
    OrcaSays() : ProgramOnDisplay({.windowManager = true}) {}

    void SetUp() override {
        ASSERT_TRUE(reader_.Ready()) << reader_.Error().toStdString();
        ASSERT_TRUE(orca_.Ready()) << orca_.Error().toStdString();
        // The window shows once Orca listens, as on a desktop with Orca on.
        StartProgram(reader_.Environment());
    }

    void TearDown() override {
        std::cout << "Orca said:" << orca_.Transcript() << '\n';
        if (window_ && window_->Running()) {
            EXPECT_TRUE(window_->Close());
        }
    }

    // Starts a step: what Orca says from here on is the step's.
    void Step() { from_ = orca_.Said().size(); }
    void Hears(const QString& phrase) const {
        ASSERT_TRUE(orca_.WaitToSay(phrase, from_)) << "Orca never said \"" << phrase.toStdString()
                                                    << "\"; it said:" << orca_.Transcript(from_);
    }
    void Key(const QString& keys, const QString& heard) {
        Step();
        display_.Key(keys);
        ASSERT_NO_FATAL_FAILURE(Hears(heard));
    }
    void Act(const QString& role, const QString& name, const QString& action) {
        Step();
        ASSERT_TRUE(reader_.Act(window_->ProcessId(), role, name, action))
            << reader_.Error().toStdString();
    }
    // Into the focused box, key by key as a user types, each once the box
    // shows the one before: keys sent faster than Orca answers for them go
    // astray in Qt 6.4.
    void Type(const QString& box, const QString& text) const {
        for (qsizetype typed = 1; typed <= text.size(); ++typed) {
            display_.Type(text.mid(typed - 1, 1));
            const ScreenReader::Tree tree =
                reader_.WaitFor(window_->ProcessId(), [&](const ScreenReader::Tree& t) {
                    const ScreenReader::Node* node = Find(t, "text", box);
                    return node != nullptr && node->text == text.left(typed);
                });
            const ScreenReader::Node* node = Find(tree, "text", box);
            ASSERT_TRUE(node != nullptr && node->text == text.left(typed))
                << box.toStdString() << " does not show " << text.left(typed).toStdString();
        }
    }
    qsizetype Count(const QString& phrase, qsizetype from = 0) const {
        const QStringList said = orca_.Said();
        return std::count_if(said.begin() + from, said.end(),
                             [&](const QString& line) { return line.contains(phrase); });
    }

    ScreenReader reader_{display_};
    Orca orca_{reader_};
    qsizetype from_ = 0;
};

TEST_F(OrcaSays, TheKindEachBoxTheDrawingsResultAndTheError) {
    ASSERT_NO_FATAL_FAILURE(Hears("Form1"));
    // The window opens with the focus on its client area, which Orca takes
    // without a word after the window's name: a key before that finds Orca
    // still on the window, as no user's would.
    ASSERT_TRUE(orca_.WaitToBeOn("filler", "")) << "Orca is on " << orca_.On();

    // From the keyboard alone: Tab reaches the first kind without choosing
    // it, the arrows choose, and Tab goes on from the chosen kind.
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Circulo"));
    ASSERT_NO_FATAL_FAILURE(Hears("not selected radio button"));
    ASSERT_NO_FATAL_FAILURE(Key("Down", "Quadrado"));
    ASSERT_NO_FATAL_FAILURE(Key("Down", kRetangulo));
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Desenhar"));

    const QString boxes[][3] = {{"alt+t", "Topo:", "10"},
                                {"alt+e", "Esquerda:", "20"},
                                {"alt+l", "Largura:", "30"},
                                {"alt+a", "Altura:", "40"}};
    for (const auto& [keys, box, number] : boxes) {
        ASSERT_NO_FATAL_FAILURE(Key(keys, box));
        ASSERT_NO_FATAL_FAILURE(Type(box, number));
    }

    ASSERT_NO_FATAL_FAILURE(Key("alt+c", "Color"));
    ASSERT_NO_FATAL_FAILURE(Hears("Black"));
    Act("list item", "Red", "Press");
    Act("push button", "OK", "Press");
    ASSERT_NO_FATAL_FAILURE(Hears("Colorir"));

    // The result, once, by the keyboard and by Orca's action.
    ASSERT_NO_FATAL_FAILURE(Key("alt+d", "Desenhar"));
    ASSERT_NO_FATAL_FAILURE(Hears(
        kDrawn + "esquerda 20, topo 10, largura 30, altura 40, cor vermelha; 1 desenho na imagem"));
    Act("push button", "Desenhar", "Press");
    ASSERT_NO_FATAL_FAILURE(
        Hears(kDrawn +
              "esquerda 20, topo 10, largura 30, altura 40, cor vermelha; 2 desenhos na imagem"));

    ASSERT_NO_FATAL_FAILURE(Key("alt+l", "Largura:"));
    ASSERT_NO_FATAL_FAILURE(Type("Largura:", "12a"));
    // The message once as the box opens, before its button; again by Tab,
    // which takes the focus to it.
    const QString message = QStringLiteral("'12a' is not a valid integer value.");
    ASSERT_NO_FATAL_FAILURE(Key("alt+d", message));
    ASSERT_NO_FATAL_FAILURE(Hears("OK"));
    EXPECT_EQ(Count(message, from_), 1) << orca_.Transcript(from_);
    ASSERT_NO_FATAL_FAILURE(Key("Tab", message));
    Act("push button", "OK", "Press");
    ASSERT_NO_FATAL_FAILURE(Hears("Desenhar"));

    // Another kind draws nothing, and nothing is said of a drawing: what
    // follows the button is the next key's.
    Act("radio button", "Circulo", "Toggle");
    ASSERT_NO_FATAL_FAILURE(Hears("Circulo"));
    const qsizetype circulo = from_;
    ASSERT_NO_FATAL_FAILURE(Key("alt+d", "Desenhar"));
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Colorir"));
    EXPECT_EQ(Count(kDrawn, circulo), 0) << orca_.Transcript(circulo);
    EXPECT_EQ(Count(kDrawn), 2) << orca_.Transcript();
}

// The colour step as a user of Orca takes it: the dialog heard as it opens,
// its labels without their "&", the colour made heard on the sample, and
// the colour chosen said once the main window is back.
TEST_F(OrcaSays, TheColourDialogAtOnceAndTheColourChosen) {
    ASSERT_NO_FATAL_FAILURE(Hears("Form1"));
    ASSERT_TRUE(orca_.WaitToBeOn("filler", "")) << "Orca is on " << orca_.On();
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Circulo"));
    ASSERT_NO_FATAL_FAILURE(Key("Down", "Quadrado"));
    ASSERT_NO_FATAL_FAILURE(Key("Down", kRetangulo));
    // The group's name once, as the focus entered it, not at each arrow.
    const QStringList said = orca_.Said();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const QString& line) { return line.startsWith("Figura"); }),
              1)
        << orca_.Transcript();

    Step();
    display_.Key("alt+c");
    ASSERT_NE(display_.WaitForWindow("Color"), 0UL);
    QElapsedTimer mapped;
    mapped.start();
    ASSERT_NO_FATAL_FAILURE(Hears("Color dialog"));
    std::cout << "Orca said the dialog's title " << mapped.elapsed()
              << " ms after the dialog was seen mapped\n";
    const qsizetype opened = from_;

    // Widened, the focus goes on to the rainbow.
    ASSERT_NO_FATAL_FAILURE(Key("alt+d", "Hue 160, saturation 0"));
    ASSERT_NO_FATAL_FAILURE(Key("alt+r", "Red:"));
    display_.Type("200");
    const ScreenReader::Tree typed =
        reader_.WaitFor(window_->ProcessId(), [](const ScreenReader::Tree& t) {
            const ScreenReader::Node* box = Find(t, "spin button", "Red:");
            return box != nullptr && box->value == 200;
        });
    ASSERT_NE(Find(typed, "spin button", "Red:"), nullptr);
    ASSERT_EQ(Find(typed, "spin button", "Red:")->value, 200);
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Green:"));
    // Back to the sample, which says the colour the boxes made.
    for (const char* heard : {"Red:", "Lum:", "Sat:", "Hue:", "Red 200, green 0, blue 0"}) {
        ASSERT_NO_FATAL_FAILURE(Key("shift+Tab", heard));
    }
    ASSERT_NO_FATAL_FAILURE(Key("alt+a", "Add to Custom Colors"));
    // Every key still answers, and Enter confirms.
    ASSERT_NO_FATAL_FAILURE(Key("alt+c", "Custom colors:"));
    // Each button with its own key, if any is said: Enter is OK's alone.
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "OK"));
    ASSERT_NO_FATAL_FAILURE(Key("Tab", "Cancel"));
    EXPECT_EQ(Count("Enter", from_), 0) << orca_.Transcript(from_);
    ASSERT_NO_FATAL_FAILURE(Key("shift+Tab", "OK"));
    Step();
    display_.Key("Return");
    ASSERT_TRUE(display_.WaitUntilGone("Color")) << "Enter left the dialog open";
    ASSERT_NO_FATAL_FAILURE(Hears("Colorir")) << "Orca is on " << orca_.On();
    ASSERT_NO_FATAL_FAILURE(Hears("Color chosen: red 200, green 0, blue 0"));
    EXPECT_EQ(Count("&", opened), 0) << orca_.Transcript(opened);

    // The picture, heard again in review after the drawing was said.
    ASSERT_NO_FATAL_FAILURE(Key("alt+t", "Topo:"));
    ASSERT_NO_FATAL_FAILURE(Type("Topo:", "1"));
    ASSERT_NO_FATAL_FAILURE(Key("alt+e", "Esquerda:"));
    ASSERT_NO_FATAL_FAILURE(Type("Esquerda:", "2"));
    ASSERT_NO_FATAL_FAILURE(Key("alt+l", "Largura:"));
    ASSERT_NO_FATAL_FAILURE(Type("Largura:", "3"));
    ASSERT_NO_FATAL_FAILURE(Key("alt+a", "Altura:"));
    ASSERT_NO_FATAL_FAILURE(Type("Altura:", "4"));
    const QString drawing = kDrawn + "esquerda 2, topo 1, largura 3, altura 4, cor vermelho 200, "
                                     "verde 0, azul 0; 1 desenho na imagem";
    ASSERT_NO_FATAL_FAILURE(Key("alt+d", drawing));
    const qsizetype drawn = orca_.Said().size();
    // Flat review, line by line downwards from the focus, until the picture.
    // The key is the keypad's 9 as NumLock off gives it, which Orca binds:
    // xdotool would reach "KP_9" by a modifier.
    for (int line = 0; line < 12 && Count("Imagem: " + drawing, drawn) == 0; ++line) {
        const qsizetype before = orca_.Said().size();
        display_.Key("KP_Page_Up");
        if (!VirtualDisplay::WaitUntil([&] { return orca_.Said().size() > before; })) {
            break;
        }
    }
    EXPECT_EQ(Count("Imagem: " + drawing, drawn), 1) << orca_.Transcript(drawn);
}

} // namespace
