#include "tests/ui/MainWindow.h"

#include "support/ExpectedPicture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

    // Any change to the picture is the current rectangle drawn over what was,
    // checked against a picture worked out without the canvas.
    std::string PictureOnlyGained() {
        const TBitmap* picture = form->Imagem->Picture();
        if (picture == nullptr) {
            return previous.empty() ? "" : "the picture went away";
        }
        const std::size_t size = static_cast<std::size_t>(picture->Width()) * picture->Height();
        std::vector<std::uint32_t> now(picture->Bits(), picture->Bits() + size);
        if (now != previous) {
            // The rectangle as a screen reader hears it: place, size and colour, in that order.
            const QString heard = QAccessible::queryAccessibleInterface(form->Imagem->Widget())
                                      ->text(QAccessible::Description);
            const QStringList numbers = heard.section(u';', 1).split(
                QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
            if (numbers.size() != 7) {
                return "the picture changed, and tells " + heard.toStdString();
            }
            const auto at = [&](int i) { return numbers[i].toLongLong(); };
            const auto channel = [&](int i) { return static_cast<std::uint8_t>(at(i)); };
            expected.Rectangle(at(0), at(1), at(0) + at(2), at(1) + at(3), clBlack,
                               RGB(channel(4), channel(5), channel(6)));
            if (const testing::AssertionResult same = Matches(*picture, expected); !same) {
                return std::string("the picture is not the rectangles drawn so far: ") +
                       same.message();
            }
        }
        previous = std::move(now);
        return "";
    }

    unsigned seed = 0;
    std::mt19937 random;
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
        Step();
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
