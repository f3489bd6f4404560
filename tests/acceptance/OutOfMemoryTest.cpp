// A paste far larger than the memory the program may have: the toolkit's
// clipboard code runs out while it fetches the text. The program says so in
// its error box, and it and its picture go on.

#include "tests/acceptance/ErrorBoxOnScreen.h"
#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/ScreenVerdict.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Box = FigurasWindow::Box;

class OutOfMemory : public testing::Test {
protected:
    void TearDown() override { KeepScreenshotOfFailedTest(last_); }
    QImage last_;
};

TEST_F(OutOfMemory, InAPasteIsShownAndTheProgramGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory alone is far beyond the limit";
#endif
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    // 140 MB: enough to start and draw, not to take 16 MiB through the clipboard.
    FigurasWindow window(display,
                         FigurasWindow::StartUnderLimit(display, QStringLiteral("-v 140000")));
    ASSERT_NE(window.Id(), 0u) << window.Errors().toStdString();
    window.Choose(FigurasWindow::Kind::Retangulo);
    window.Fill(Box::Topo, QStringLiteral("10"));
    window.Fill(Box::Esquerda, QStringLiteral("20"));
    window.Fill(Box::Altura, QStringLiteral("40"));

    const auto clipboard = display.Copy(QByteArray(16 * 1024 * 1024, '1'));
    ASSERT_NE(clipboard, nullptr) << "the clipboard does not offer the text";
    display.Click(window.OnScreen(FigurasWindow::BoxRect(Box::Largura).center()));
    display.Key(QStringLiteral("ctrl+a"));
    display.Key(QStringLiteral("ctrl+v"));
    const unsigned long box = display.WaitForWindow(kErrorBoxTitle);
    ASSERT_NE(box, 0u) << window.Ending().toStdString() << ": " << window.Errors().toStdString();
    const QRect area = display.Geometry(box);
    EXPECT_TRUE(WaitForScreen(
        display,
        [&](const QImage& shot) {
            return ShowsErrorBox(shot.copy(area), QStringLiteral("Out of memory."));
        },
        &last_));
    display.Focus(box);
    display.Key(QStringLiteral("Return"));
    ASSERT_TRUE(display.WaitUntilGone(kErrorBoxTitle));

    window.Fill(Box::Largura, QStringLiteral("30"));
    window.Press(FigurasWindow::Places().btDesenhar);
    EXPECT_TRUE(WaitForPicture(
        display, window, ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack),
        &last_));
    EXPECT_TRUE(window.Close());
    EXPECT_EQ(window.Ending().toStdString(), "exit code 0");
}

} // namespace
