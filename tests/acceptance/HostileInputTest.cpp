// Texts no one types, pasted through the clipboard into the real program:
// the error box shows every character of them, in its place, and the
// program stays at the user's service.

#include "platform/forms/ErrorBox.h"
#include "platform/rtl/Format.h"
#include "tests/acceptance/ErrorBoxOnScreen.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ProgramOnDisplay.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Box = FigurasWindow::Box;
using Kind = FigurasWindow::Kind;

// The message the program reports for a text in the width box, as its box shows it.
QString ShownFor(const std::string& typed) {
    try {
        const TMessage message = FormatMessage("'%s' is not a valid integer value", {typed});
        return ShownMessage(message.text, message.arguments) + u'.';
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what()) + u'.';
    }
}

class HostileInput : public ProgramOnDisplay {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartProgram());
        window_->Choose(Kind::Retangulo);
        // The width is left to each test.
        window_->Fill(Box::Topo, QStringLiteral("10"));
        window_->Fill(Box::Esquerda, QStringLiteral("20"));
        window_->Fill(Box::Altura, QStringLiteral("40"));
    }

    // Selects what the box holds and pastes the text over it. The program
    // reads the clipboard before it takes the next input event, so whatever
    // comes next finds the paste done.
    void Paste(Box box, const std::string& text) {
        clipboard_ = display_.Copy(QByteArray::fromStdString(text));
        ASSERT_NE(clipboard_, nullptr) << "the clipboard does not offer the text";
        display_.Click(window_->OnScreen(FigurasWindow::BoxRect(box).center()));
        display_.Key(QStringLiteral("ctrl+a"));
        display_.Key(QStringLiteral("ctrl+v"));
    }

    testing::AssertionResult ErrorBoxShows(const QString& shown) {
        window_->Press(FigurasWindow::Places().btDesenhar);
        const unsigned long box = display_.WaitForWindow(kErrorBoxTitle);
        if (box == 0) {
            return testing::AssertionFailure() << "no error box";
        }
        display_.Focus(box);
        const QRect area = display_.Geometry(box);
        const QRect screen(0, 0, VirtualDisplay::kWidth, VirtualDisplay::kHeight);
        if (!screen.contains(area)) {
            return testing::AssertionFailure() << "the box reaches beyond the screen";
        }
        const testing::AssertionResult last = WaitForScreen(
            display_, [&](const QImage& shot) { return ShowsErrorBox(shot.copy(area), shown); });
        display_.Key(QStringLiteral("Return"));
        if (!display_.WaitUntilGone(kErrorBoxTitle)) {
            return testing::AssertionFailure() << "Enter did not close the error box";
        }
        return last;
    }

    testing::AssertionResult Draws(const ExpectedPicture& expected) {
        window_->Press(FigurasWindow::Places().btDesenhar);
        return WaitForScreen(display_, [&](const QImage& shot) {
            return Matches(*window_->Picture(shot), expected);
        });
    }

    std::unique_ptr<QProcess> clipboard_;
};

TEST_F(HostileInput, TheErrorBoxShowsEveryCharacterOfAPastedText) {
    const std::string nul = std::string("12") + '\0' + "3";
    const std::string rightToLeft = "\u202E123\u05D0\u05D1\u05D0\u05DC";
    // The longest text still quoted: with it the message has 4096 characters.
    const std::string longest(4065, 'x');
    for (const std::string& text : {nul, rightToLeft, longest}) {
        ASSERT_NO_FATAL_FAILURE(Paste(Box::Largura, text));
        EXPECT_TRUE(ErrorBoxShows(ShownFor(text))) << text.size() << " bytes";
    }
}

TEST_F(HostileInput, AHugePasteIsCutAndTheProgramGoesOn) {
    window_->Fill(Box::Largura, QStringLiteral("30"));
    ASSERT_NO_FATAL_FAILURE(Paste(Box::Altura, std::string(16 * 1024 * 1024, '1')));
    EXPECT_TRUE(ErrorBoxShows(QStringLiteral("Format result longer than 4096 characters.")));

    window_->Fill(Box::Altura, QStringLiteral("40"));
    EXPECT_TRUE(Draws(ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack)));
}

// A number copied from a terminal comes with its line break; pasted into
// the width box from the selection, by the middle button, it is still that
// number. The other ways in, and the other line breaks, are the box's own
// tests: only this way needs the real display.
TEST_F(HostileInput, ALinePastedFromTheSelectionIsTheNumberItShows) {
    clipboard_ = display_.Copy("30\n40", QStringLiteral("primary"));
    ASSERT_NE(clipboard_, nullptr) << "the selection does not offer the text";
    display_.Click(window_->OnScreen(FigurasWindow::BoxRect(Box::Largura).center()), 2);
    EXPECT_TRUE(Draws(ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack)));
    EXPECT_TRUE(display_.WindowsTitled(kErrorBoxTitle).isEmpty());
}

} // namespace
