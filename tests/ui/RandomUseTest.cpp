#include "tests/ui/MainWindow.h"

#include "support/ExpectedPicture.h"

#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSteps = 10'000;

const char* const kCaptions[] = {"&Raio:", "&Lado:", "&Largura:", "&Base:"};

// Mostly numbers a user would give, some that only convert, some that don't.
const char* const kNumbers[] = {"10",  "20",  "0",     "5",     "100",    "30",        "40", "50",
                                "1",   "60",  "7",     "  5",   "$1F",    "+7",        "-0", "-1",
                                "215", "151", "65535", "65536", "-65536", "2147483647"};
const char* const kBadTexts[] = {"5 ", "12a", "", "$", "-", "-2147483648", "1e3", "%s%n"};

const int kKeys[] = {Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,
                     Qt::Key_Left,      Qt::Key_Right,   Qt::Key_Return, Qt::Key_Enter,
                     Qt::Key_Space,     Qt::Key_Escape,  Qt::Key_T,      Qt::Key_E,
                     Qt::Key_L,         Qt::Key_A,       Qt::Key_R,      Qt::Key_B,
                     Qt::Key_D,         Qt::Key_C,       Qt::Key_1,      Qt::Key_Minus,
                     Qt::Key_Backspace, Qt::Key_Home,    Qt::Key_Delete};

// Random clicks, keys and texts on the real window; after each step what a
// user may rely on must still hold.
class RandomUse : public MainWindow {
public:
    RandomUse() {
        // The same walk every run, so a failure replays; FIGURAS_RANDOM_SEED walks another.
        const char* given = std::getenv("FIGURAS_RANDOM_SEED");
        seed = given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 2026;
        random.seed(seed);
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void Step() {
        // Should this step open the colour dialog, it is confirmed with a colour, or cancelled.
        answer =
            Pick(2) == 0 ? std::optional(static_cast<TColor>(random() & 0xFFFFFF)) : std::nullopt;
        QWidget* window = form->Widget();
        QWidget* focused = QApplication::focusWidget();
        const int action = Pick(10);
        if (action < 3) { // a click on one of the controls, as users aim
            ClickAControl();
        } else if (action < 6) { // a box clicked, its text selected and typed over
            TypeOverABox();
        } else if (action < 8) { // a key, with or without Alt and Shift
            const int key = kKeys[Pick(std::size(kKeys))];
            Qt::KeyboardModifiers modifiers;
            if (Pick(2) == 0) {
                modifiers |= Qt::AltModifier;
            }
            if (key == Qt::Key_Backtab || Pick(5) == 0) {
                modifiers |= Qt::ShiftModifier;
            }
            QTest::keyClick(focused != nullptr ? focused : window, static_cast<Qt::Key>(key),
                            modifiers);
        } else if (action < 9) { // a click anywhere in the window, on whatever is there
            const QPoint at(Pick(window->width()), Pick(window->height()));
            QWidget* target = window->childAt(at);
            target = target != nullptr ? target : window;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
        } else if (auto* edit = qobject_cast<QLineEdit*>(focused)) { // a box emptied
            edit->clear();
        }
        QApplication::processEvents();
    }

    void TypeOverABox() {
        TEdit* boxes[] = {form->edTopo, form->edEsquerda, form->edLargura, form->edAltura};
        QWidget* box = boxes[Pick(4)]->Widget();
        if (!box->isVisible()) {
            return;
        }
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, Pick(4) != 0 ? kNumbers[Pick(std::size(kNumbers))]
                                           : kBadTexts[Pick(std::size(kBadTexts))]);
    }

    void ClickAControl() {
        const auto& components = form->Components();
        auto* control = dynamic_cast<TControl*>(components[Pick(components.size())].get());
        if (control == nullptr || !control->Widget()->isVisible()) {
            return;
        }
        QWidget* target = control->Widget();
        if (Pick(3) == 0) { // the two buttons, aimed at more often
            target = (Pick(2) == 0 ? form->btDesenhar : form->btColorir)->Widget();
        }
        if (control == form->rgTiposFiguras) {
            target = form->rgTiposFiguras->Button(Pick(4));
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
    }

    // What must hold after every step; "" when it all does.
    std::string Broken() {
        const int index = form->rgTiposFiguras->ItemIndex();
        if (index >= 0 && form->lbLargura->Caption() != kCaptions[index]) {
            return "the third caption is " + form->lbLargura->Caption();
        }
        if ((index >= 0) != form->pnFigura->Visible() ||
            (index >= 0) != form->btDesenhar->Visible()) {
            return "the entry panel does not follow the choice";
        }
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && !focused->isVisible()) {
            return "a hidden control holds the focus";
        }
        return PictureOnlyGained();
    }

    // What the user did to the figure in the step: a fresh black one with
    // "Retângulo" newly chosen, the dialog's colour once confirmed.
    void FollowFigure(int indexBefore, int dialogsBefore) {
        if (form->rgTiposFiguras->ItemIndex() == kRetangulo && indexBefore != kRetangulo) {
            figure = clBlack;
        }
        if (dialogsShown != dialogsBefore && answer && figure) {
            figure = *answer;
        }
    }

    // Any change to the picture is the current figure drawn over what was,
    // as the texts in its boxes say through the conversion rule, checked
    // against a picture worked out without the canvas.
    std::string PictureOnlyGained() {
        const TBitmap* picture = form->Imagem->Picture();
        if (picture == nullptr) {
            return previous.empty() ? "" : "the picture went away";
        }
        const std::size_t size = static_cast<std::size_t>(picture->Width()) * picture->Height();
        std::vector<std::uint32_t> now(picture->Bits(), picture->Bits() + size);
        if (now != previous) {
            if (!figure) {
                return "the picture changed with no rectangle chosen";
            }
            TEdit* const boxes[] = {form->edLargura, form->edAltura, form->edEsquerda,
                                    form->edTopo};
            std::uint16_t value[4] = {};
            for (int i = 0; i < 4; ++i) {
                const std::optional<std::int32_t> typed = Integer(boxes[i]->Text());
                if (!typed) {
                    return "the picture changed though a box holds '" + boxes[i]->Text() + "'";
                }
                value[i] = static_cast<std::uint16_t>(*typed);
            }
            const auto [width, height, left, top] = value;
            expected.Rectangle(left, top, std::int64_t{left} + width, std::int64_t{top} + height,
                               clBlack, *figure);
            if (const testing::AssertionResult same = Matches(*picture, expected); !same) {
                return std::string("the picture is not the rectangles drawn so far: ") +
                       same.message();
            }
        }
        previous = std::move(now);
        return "";
    }

    // The whole number a text stands for, by the conversion rule as a user
    // reads it: leading spaces, a sign or "$" and hexadecimal digits, 32 bits.
    static std::optional<std::int32_t> Integer(const std::string& text) {
        std::size_t at = text.find_first_not_of(' ');
        if (at == std::string::npos) {
            return std::nullopt;
        }
        const bool hex = text[at] == '$';
        const bool negative = !hex && text[at] == '-';
        at += hex || negative || text[at] == '+' ? 1 : 0;
        const std::string digits = text.substr(at);
        const char* const allowed = hex ? "0123456789ABCDEFabcdef" : "0123456789";
        if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos) {
            return std::nullopt;
        }
        const std::uint64_t limit = hex ? 0xFFFFFFFFu : 2147483647u;
        std::uint64_t magnitude = 0;
        for (const char digit : digits) {
            const int lower = digit | 0x20;
            magnitude = magnitude * (hex ? 16 : 10) +
                        static_cast<std::uint64_t>(digit <= '9' ? digit - '0' : lower - 'a' + 10);
            if (magnitude > limit) {
                return std::nullopt;
            }
        }
        const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
        return static_cast<std::int32_t>(bits);
    }

    static constexpr int kRetangulo = Kind::Retangulo;

    unsigned seed = 0;
    std::mt19937 random;
    // The current figure's colour, once there is one.
    std::optional<TColor> figure;
    std::vector<std::uint32_t> previous;
    // Every rectangle drawn so far, worked out on its own.
    ExpectedPicture expected{215, 151};
};

// Clicks the user's aim missed are no news; the handler before comes back
// however the test ends.
class QuietAboutMissedClicks {
public:
    QuietAboutMissedClicks() { before_ = qInstallMessageHandler(Filter); }
    ~QuietAboutMissedClicks() { qInstallMessageHandler(before_); }
    QuietAboutMissedClicks(const QuietAboutMissedClicks&) = delete;
    QuietAboutMissedClicks& operator=(const QuietAboutMissedClicks&) = delete;

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("not accepted by receiving widget")) {
            return;
        }
        if (before_ != nullptr) {
            before_(type, context, text);
        } else {
            qt_message_output(type, context, text);
        }
    }

    static inline QtMessageHandler before_ = nullptr;
};

TEST_F(RandomUse, KeepsTheWindowSoundThroughTenThousandSteps) {
    const QuietAboutMissedClicks quiet;
    int drawings = 0;
    for (int step = 0; step < kSteps; ++step) {
        const std::vector<std::uint32_t> picture = previous;
        const int index = form->rgTiposFiguras->ItemIndex();
        const int dialogs = dialogsShown;
        Step();
        FollowFigure(index, dialogs);
        const std::string broken = Broken();
        ASSERT_EQ(broken, "") << "after step " << step
                              << "; replay with FIGURAS_RANDOM_SEED=" << seed;
        drawings += picture != previous;
    }
    // The walk must really have reached every command.
    EXPECT_GT(drawings, 0) << "seed " << seed;
    EXPECT_GT(dialogsShown, 0) << "seed " << seed;
    EXPECT_GT(errors.size(), 0u) << "seed " << seed;
    std::printf("seed %u: %d drawings, %d colour dialogs, %zu error boxes\n", seed, drawings,
                dialogsShown, errors.size());
}

} // namespace
