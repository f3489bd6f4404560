#include "tests/acceptance/FigurasWindow.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QThread>

#include <array>

namespace {

constexpr int kPatienceMs = 20000;

// The radio group shows its caption on top and spreads the items evenly over
// the rest; the click goes to the item's round button near the left edge.
constexpr int kGroupCaptionHeight = 16;
constexpr int kItemButtonX = 14;
constexpr int kItemCount = 4;

constexpr std::array<QRect, 4> kBoxes = {
    QRect{218 + 78, 28 + 13, 98, 21},  // edTopo
    QRect{218 + 78, 28 + 43, 98, 21},  // edEsquerda
    QRect{218 + 78, 28 + 73, 98, 21},  // edLargura
    QRect{218 + 78, 28 + 103, 98, 21}, // edAltura
};

TColor FromScreen(QRgb pixel) {
    return RGB(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

} // namespace

FigurasWindow::FigurasWindow(const VirtualDisplay& display, const QProcessEnvironment& environment)
    : display_(display), process_(display.Start(QStringLiteral(FIGURAS_PROGRAM), {}, environment)) {
    id_ = display_.WaitForWindow(QStringLiteral("Form1"));
    // A window manager puts the window into its frame soon after it shows;
    // after that, as without one, nothing moves it.
    const QDeadlineTimer deadline(kPatienceMs);
    while (id_ != 0 && display_.HasWindowManager() && display_.FrameExtents(id_).isNull() &&
           !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    origin_ = Geometry().topLeft();
}

FigurasWindow::~FigurasWindow() {
    if (Running()) {
        process_->kill();
        process_->waitForFinished(kPatienceMs);
    }
}

QRect FigurasWindow::Geometry() const {
    return display_.Geometry(id_);
}

void FigurasWindow::Choose(Kind kind) const {
    const int row = static_cast<int>(kind);
    const int itemsHeight = kRadioGroup.height() - kGroupCaptionHeight;
    const int y =
        kRadioGroup.top() + kGroupCaptionHeight + itemsHeight * (2 * row + 1) / (2 * kItemCount);
    display_.Click(OnScreen({kRadioGroup.left() + kItemButtonX, y}));
}

QRect FigurasWindow::BoxRect(Box box) {
    return kBoxes[static_cast<std::size_t>(box)];
}

void FigurasWindow::Fill(Box box, const QString& text) const {
    display_.Click(OnScreen(BoxRect(box).center()));
    display_.Key(QStringLiteral("ctrl+a"));
    display_.Type(text);
}

void FigurasWindow::Press(const QRect& button) const {
    display_.Click(OnScreen(button.center()));
}

std::unique_ptr<TBitmap> FigurasWindow::Picture(const QImage& screenshot,
                                                const QRect& inClient) const {
    const QRect onScreen = inClient.translated(origin_);
    auto picture = std::make_unique<TBitmap>(onScreen.width(), onScreen.height());
    for (int y = 0; y < onScreen.height(); ++y) {
        for (int x = 0; x < onScreen.width(); ++x) {
            picture->FillSpan(
                y, x, x + 1, FromScreen(screenshot.pixel(onScreen.left() + x, onScreen.top() + y)));
        }
    }
    return picture;
}

bool FigurasWindow::Close() {
    return display_.Close(id_) && process_->waitForFinished(kPatienceMs);
}

QString FigurasWindow::Errors() const {
    return QString::fromLocal8Bit(process_->readAllStandardError());
}

QString FigurasWindow::Ending() const {
    if (Running()) {
        return QStringLiteral("still running");
    }
    // QProcess gives the signal's number as the exit code of a crash.
    return process_->exitStatus() == QProcess::NormalExit
               ? QStringLiteral("exit code %1").arg(process_->exitCode())
               : QStringLiteral("killed by signal %1").arg(process_->exitCode());
}
