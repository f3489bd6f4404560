// The program on a Wayland compositor: weston runs nested on an X server of
// the test's own, so that real input from xdotool reaches it through weston's
// window and the screen shows what weston composes. The program itself gets
// no X display and talks Wayland only.

#include "tests/acceptance/Compositor.h"
#include "tests/acceptance/ErrorBoxOnScreen.h"
#include "tests/acceptance/FailedTestScreenshot.h"
#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "tests/support/ExpectedPicture.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

using Box = FigurasWindow::Box;
using Kind = FigurasWindow::Kind;

// As patient as the driver: a loaded machine is slow, not broken.
constexpr int kPatienceMs = VirtualDisplay::kPatienceMs;

// Behind the windows: a colour that no window shows.
constexpr QRgb kDesktop = qRgb(0x20, 0x40, 0x60);

// No panel, no animation, no screen lock, no on-screen keyboard: the desktop
// is plain and every window shows at once as it is.
QByteArray WestonConfig() {
    return QStringLiteral(R"([core]
idle-time=0

[shell]
background-color=0xff%1
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[input-method]
path=
)")
        .arg(kDesktop & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
        .toLatin1();
}

// Weston leaves the title bar to the clients; the toolkit draws its own
// around the client area, with the close button at the right.
constexpr QPoint kClientInWindow{3, 30};
constexpr QPoint kCloseFromTopRight{-17, 15};

// Anything smaller is the pointer, not a window.
constexpr int kSmallestWindow = 100;

bool IsDesktop(const QImage& shot, int x, int y) {
    return x < 0 || y < 0 || shot.pixel(x, y) == kDesktop;
}

// The first window on the desktop, from its top-left corner to where the
// desktop shows again.
std::optional<QRect> FirstWindow(const QImage& shot) {
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (IsDesktop(shot, x, y) || !IsDesktop(shot, x - 1, y) || !IsDesktop(shot, x, y - 1)) {
                continue;
            }
            int right = x;
            while (right < shot.width() && !IsDesktop(shot, right, y)) {
                ++right;
            }
            int bottom = y;
            while (bottom < shot.height() && !IsDesktop(shot, x, bottom)) {
                ++bottom;
            }
            if (right - x >= kSmallestWindow && bottom - y >= kSmallestWindow) {
                return QRect(x, y, right - x, bottom - y);
            }
        }
    }
    return std::nullopt;
}

// Where the screen shows `part` whole, if anywhere. The part's rarest colour
// is compared first, which rules out nearly every place at once.
std::optional<QPoint> Find(const QImage& shot, const QImage& part) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            ++counts[part.pixel(x, y)];
        }
    }
    QPoint anchor;
    int fewest = part.width() * part.height() + 1;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (counts[part.pixel(x, y)] < fewest) {
                fewest = counts[part.pixel(x, y)];
                anchor = {x, y};
            }
        }
    }
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                if (shot.pixel(left + x, top + y) != part.pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    const QRgb wanted = part.pixel(anchor);
    for (int top = 0; top + part.height() <= shot.height(); ++top) {
        for (int left = 0; left + part.width() <= shot.width(); ++left) {
            if (shot.pixel(left + anchor.x(), top + anchor.y()) == wanted && matchesAt(left, top)) {
                return QPoint(left, top);
            }
        }
    }
    return std::nullopt;
}

// weston with its desktop shell, nested on the display: one output the size
// of the screen, input from the display's mouse and keyboard. Ready once
// clients can connect and its desktop covers the screen.
class Weston : public Compositor {
public:
    // `scale` is the output's: each of its pixels is that many of the screen's across.
    explicit Weston(const VirtualDisplay& display, int scale = 1)
        : Compositor(Setup{.display = &display, .scale = scale, .westonConfig = WestonConfig()}) {
        if (Ready()) {
            WaitForDesktop(display);
        }
    }

    // False when it made no socket or showed no desktop; Problem() says why.
    bool Shown() const { return problem_.isEmpty() && Ready(); }
    QString Problem() const { return Ready() ? problem_ : Error(); }

private:
    void WaitForDesktop(const VirtualDisplay& display) {
        const QDeadlineTimer deadline(kPatienceMs);
        QString why;
        do {
            if (!Running()) {
                problem_ = QStringLiteral("weston ended: ") + Written();
                return;
            }
            const QImage shot = display.Screenshot(&why);
            if (!shot.isNull() && shot.pixel(0, 0) == kDesktop &&
                shot.pixel(shot.width() - 1, 0) == kDesktop &&
                shot.pixel(0, shot.height() - 1) == kDesktop) {
                return;
            }
            // Weston's pointer starts at the top-left corner, and now and
            // then weston takes no pointer motion at all until the pointer
            // has been there: take it there, then to the corner where no
            // window goes. Tried again each round until weston shows its
            // desktop.
            for (const QPoint& to :
                 {QPoint{0, 0}, QPoint{display.Size().width() - 1, display.Size().height() - 1}}) {
                static_cast<void>(display.MovePointer(to));
            }
        } while (!deadline.hasExpired());
        problem_ =
            QStringLiteral("weston showed no desktop (%1); it wrote:\n")
                .arg(why.isEmpty() ? QStringLiteral("the screen showed something else") : why) +
            Written();
    }

    QString problem_;
};

class Wayland : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.Ready()) << display_.Error().toStdString();
        weston_ = std::make_unique<Weston>(display_);
        ASSERT_TRUE(weston_->Shown()) << weston_->Problem().toStdString();
        // Weston places a new window where it likes, but never under this corner.
        ASSERT_TRUE(
            display_.MovePointer({VirtualDisplay::kWidth - 1, VirtualDisplay::kHeight - 1}));

        auto program =
            display_.Start(QStringLiteral(FIGURAS_PROGRAM), {}, weston_->ClientEnvironment());
        // The same place in two screenshots in a row: the window has settled.
        std::optional<QRect> seen;
        ASSERT_TRUE(WaitUntil([&](const QImage& shot) {
            const std::optional<QRect> now = FirstWindow(shot);
            const bool settled = now && now == seen;
            seen = now;
            return settled;
        })) << "no window showed; the program "
            << (program->state() == QProcess::NotRunning ? "ended" : "runs") << " and wrote:\n"
            << program->readAllStandardError().toStdString();
        frame_ = *seen;
        window_ = std::make_unique<FigurasWindow>(display_, std::move(program),
                                                  frame_.topLeft() + kClientInWindow);
    }

    void TearDown() override { KeepScreenshotOfFailedTest(last_); }

    bool WaitUntil(const std::function<bool(const QImage&)>& shows) {
        const QDeadlineTimer deadline(kPatienceMs);
        do {
            last_ = display_.Screenshot();
            if (!last_.isNull() && shows(last_)) {
                return true;
            }
        } while (!deadline.hasExpired());
        return false;
    }

    testing::AssertionResult WaitForPicture(const ExpectedPicture& expected) {
        testing::AssertionResult verdict = testing::AssertionFailure() << "no screenshot";
        WaitUntil([&](const QImage& shot) {
            verdict = Matches(*window_->Picture(shot), expected);
            return static_cast<bool>(verdict);
        });
        return verdict;
    }

    // Members end in reverse: the program, then weston, then the X server.
    VirtualDisplay display_;
    std::unique_ptr<Weston> weston_;
    std::unique_ptr<FigurasWindow> window_;
    QRect frame_;
    QImage last_;
};

TEST_F(Wayland, DrawsReportsABadNumberAndClosesWithExitCodeZero) {
    // Weston chose the place; the size, title bar included, is the window's own.
    EXPECT_EQ(frame_.width(), FigurasWindow::Places().Form1.width());
    EXPECT_EQ(frame_.height(), FigurasWindow::Places().Form1.height());

    window_->Choose(Kind::Retangulo);
    const QPoint box = window_->OnScreen(FigurasWindow::BoxRect(Box::Topo).center());
    const QPoint face = window_->OnScreen(QPoint{4, 4});
    ASSERT_TRUE(WaitUntil([&](const QImage& shot) { return shot.pixel(box) != shot.pixel(face); }))
        << "the entry panel did not show";

    for (const auto& [where, text] :
         {std::pair{Box::Topo, "10"}, std::pair{Box::Esquerda, "20"}, std::pair{Box::Largura, "30"},
          std::pair{Box::Altura, "40"}}) {
        window_->Fill(where, QString::fromLatin1(text));
    }
    window_->Press(FigurasWindow::Places().btDesenhar);
    const ExpectedPicture drawn =
        ExpectedPicture(215, 151).Rectangle(20, 10, 50, 50, clBlack, clBlack);
    ASSERT_TRUE(WaitForPicture(drawn));

    window_->Fill(Box::Topo, QStringLiteral("abc"));
    window_->Press(FigurasWindow::Places().btDesenhar);
    const QImage message = ExpectedErrorBox(QStringLiteral("'abc' is not a valid integer value."));
    ASSERT_TRUE(WaitUntil([&](const QImage& shot) { return Find(shot, message).has_value(); }))
        << "no error box with the message showed";

    // The box has the keyboard, as weston gives it to a new window.
    display_.Key(QStringLiteral("Return"));
    ASSERT_TRUE(WaitUntil([&](const QImage& shot) { return !Find(shot, message).has_value(); }))
        << "Enter did not close the error box";
    EXPECT_TRUE(Matches(*window_->Picture(last_), drawn)) << "the picture changed";
    ASSERT_TRUE(window_->Running()) << window_->Ending().toStdString();

    display_.Click(frame_.topLeft() + QPoint(frame_.width(), 0) + kCloseFromTopRight);
    EXPECT_TRUE(window_->WaitUntilEnded()) << "the close button did not end the program";
    EXPECT_EQ(window_->Ending().toStdString(), "exit code 0");
    EXPECT_EQ(window_->Errors().toStdString(), "") << "the program wrote on its standard error";
}

// Docks and software centres match the window with the desktop entry that
// bears the AppStream id; the protocol log shows what the program told weston.
TEST_F(Wayland, TellsTheCompositorItsDesktopEntry) {
    QProcessEnvironment environment = weston_->ClientEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    const auto second = display_.Start(QStringLiteral(FIGURAS_PROGRAM), {}, environment);
    const QRegularExpression request(
        QStringLiteral(R"re(xdg_toplevel[@#]\d+\.set_app_id\("([^"]*)"\))re"));
    QString log;
    QRegularExpressionMatch found;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!(found = request.match(log)).hasMatch() && second->state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        second->waitForReadyRead(100);
        log += QString::fromLocal8Bit(second->readAllStandardError());
    }
    ASSERT_TRUE(found.hasMatch()) << "the program set no app_id";
    EXPECT_EQ(found.captured(1).toStdString(), "org.example.figuras");
}

// A compositor's output scale gives the whole window at that scale, title
// bar included: nothing clipped, nothing cancelled.
TEST(WaylandOutputScale, OfTwoShowsTheWholeWindowTwiceAsLarge) {
    const VirtualDisplay display(VirtualDisplay::Setup{
        .screen = QSize(2 * VirtualDisplay::kWidth, 2 * VirtualDisplay::kHeight)});
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    const Weston weston(display, 2);
    ASSERT_TRUE(weston.Shown()) << weston.Problem().toStdString();
    // Weston places a new window where it likes, but never under this corner.
    ASSERT_TRUE(
        display.MovePointer({2 * VirtualDisplay::kWidth - 1, 2 * VirtualDisplay::kHeight - 1}));
    const auto program =
        display.Start(QStringLiteral(FIGURAS_PROGRAM), {}, weston.ClientEnvironment());
    // The toolkit's own title bar and border, drawn at the scale, may round
    // a pixel or two of the output's differently. Weston places a new window
    // at random by the size it first shows, so the whole window may reach
    // beyond the screen's right or bottom edge: there it shows cut at that
    // edge. A loaded machine shows the first frames part drawn: wait for the
    // whole of it.
    const QSize twice = 2 * FigurasWindow::Places().Form1.size();
    const QSize screen(2 * VirtualDisplay::kWidth, 2 * VirtualDisplay::kHeight);
    const auto fits = [](int seen, int wanted, bool cut) {
        return cut ? seen <= wanted + 4 : std::abs(seen - wanted) <= 4;
    };
    const auto isTwice = [&](const QRect& window) {
        return fits(window.width(), twice.width(), window.right() == screen.width() - 1) &&
               fits(window.height(), twice.height(), window.bottom() == screen.height() - 1);
    };
    std::optional<QRect> seen;
    QImage last;
    const bool shown = VirtualDisplay::WaitUntil([&] {
        last = display.Screenshot();
        seen = last.isNull() ? std::nullopt : FirstWindow(last);
        return seen && isTwice(*seen);
    });
    EXPECT_TRUE(shown) << (seen ? QStringLiteral("the window is %1 x %2, not %3 x %4")
                                      .arg(seen->width())
                                      .arg(seen->height())
                                      .arg(twice.width())
                                      .arg(twice.height())
                                      .toStdString()
                                : std::string("no window showed"))
                       << "; the program wrote:\n"
                       << program->readAllStandardError().toStdString();
    KeepScreenshotOfFailedTest(last);
}

} // namespace
