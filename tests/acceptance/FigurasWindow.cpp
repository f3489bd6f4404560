#include "tests/acceptance/FigurasWindow.h"

#include <QImage>

#include <array>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Form1");
const QString kColorDialogTitle = QStringLiteral("Color");

// The click goes to an item's round button, at its left end.
constexpr int kItemButtonX = 7;

// The boxes in the order of Box.
constexpr std::array<QRect LayoutPlaces::*, 4> kBoxes = {
    &LayoutPlaces::edTopo, &LayoutPlaces::edEsquerda, &LayoutPlaces::edLargura,
    &LayoutPlaces::edAltura};

// The two layouts hold red and blue at opposite ends, so the channels are moved one by one: orange
// is 0xFFFF8000 as a QRgb and 0x0080FF as a TColor.
TColor FromScreen(QRgb pixel) {
    return RGB(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

} // namespace

const LayoutPlaces& FigurasWindow::Places() {
    static const LayoutPlaces places = PrincipalPlaces();
    return places;
}

FigurasWindow::FigurasWindow(const VirtualDisplay& display, const QProcessEnvironment& environment,
                             const QStringList& arguments)
    // The program speaks for as long as it runs (the toolkit's warnings
    // among it), and its errors are read only at the end.
    : FigurasWindow(display, display.Start(QStringLiteral(FIGURAS_PROGRAM), arguments,
                                           environment, {.errorsInFile = true})) {}

FigurasWindow::FigurasWindow(const VirtualDisplay& display, std::unique_ptr<Child> process)
    : display_(display), process_(std::move(process)) {
    // A program that ended will show no window: no use waiting any longer.
    VirtualDisplay::WaitUntil([this] {
        const QList<unsigned long> windows = display_.WindowsTitled(kTitle);
        id_ = windows.size() == 1 ? windows.front() : 0;
        return id_ != 0 || !Running();
    });
    // A window manager puts the window into its frame soon after it shows;
    // after that, as without one, nothing moves it.
    if (id_ != 0 && display_.HasWindowManager()) {
        VirtualDisplay::WaitUntil([this] { return !display_.FrameExtents(id_).isNull(); });
    }
    origin_ = Geometry().topLeft();
}

FigurasWindow::FigurasWindow(const VirtualDisplay& display, std::unique_ptr<Child> process,
                             QPoint origin)
    : display_(display), process_(std::move(process)), origin_(origin) {}

std::unique_ptr<Child> FigurasWindow::StartUnderLimit(const VirtualDisplay& display,
                                                         const QString& limit) {
    return display.Start(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"),
                          QStringLiteral("ulimit %1 && exec \"$0\"").arg(limit),
                          QStringLiteral(FIGURAS_PROGRAM)});
}

FigurasWindow::~FigurasWindow() {
    if (Running()) {
        process_->kill();
        process_->waitForFinished(VirtualDisplay::kPatienceMs);
    }
}

// The state is asked first because waitForFinished() also returns false for a process that has
// already ended, which would then pass for running. The wait of 0 ms does not block, but it lets
// QProcess notice an end.
bool FigurasWindow::Running() const {
    // Without an event loop the process learns of its end only when asked to wait.
    return process_->state() != QProcess::NotRunning && !process_->waitForFinished(0);
}

QRect FigurasWindow::Geometry() const {
    return display_.Geometry(id_);
}

void FigurasWindow::Choose(Kind kind) const {
    display_.Click(OnScreen(ItemButton(kind)));
}

QPoint FigurasWindow::ItemButton(Kind kind) {
    // The kind's value is the index, so the order of Kind must be that of the layout's items.
    const QRect item = Places().items[static_cast<std::size_t>(kind)];
    return {item.left() + kItemButtonX, item.center().y()};
}

QRect FigurasWindow::BoxRect(Box box) {
    return Places().*kBoxes[static_cast<std::size_t>(box)];
}

void FigurasWindow::Fill(Box box, const QString& text) const {
    display_.Click(OnScreen(BoxRect(box).center()));
    // Selecting everything first makes the typed text replace what the box held instead of joining
    // it.
    display_.Key(QStringLiteral("ctrl+a"));
    display_.Type(text);
}

void FigurasWindow::Press(const QRect& button) const {
    display_.Click(OnScreen(button.center()));
}

void FigurasWindow::Draw(const QString& topo, const QString& esquerda, const QString& largura,
                         const QString& altura) const {
    Fill(Box::Topo, topo);
    Fill(Box::Esquerda, esquerda);
    Fill(Box::Largura, largura);
    Fill(Box::Altura, altura);
    Press(Places().btDesenhar);
}

// Returns an empty string on success, otherwise what went wrong, for the test to print.
QString FigurasWindow::ChooseColour(QRgb colour) const {
    Press(Places().btColorir);
    const unsigned long dialog = display_.WaitForWindow(kColorDialogTitle);
    if (dialog == 0) {
        return QStringLiteral("no colour dialog showed");
    }
    // No window manager here to give the new window the keyboard.
    display_.Focus(dialog);
    // Widens the dialog, which must come before the number boxes are used.
    display_.Key(QStringLiteral("alt+d"));
    const std::pair<const char*, int> boxes[] = {
        {"alt+r", qRed(colour)}, {"alt+g", qGreen(colour)}, {"alt+u", qBlue(colour)}};
    for (const auto& [key, value] : boxes) {
        display_.Key(QLatin1String(key));
        display_.Key(QStringLiteral("ctrl+a"));
        display_.Type(QString::number(value));
    }
    display_.Key(QStringLiteral("Return"));
    // Waiting for the dialog to go keeps the caller's next clicks from arriving while it is still
    // open.
    if (!display_.WaitUntilGone(kColorDialogTitle)) {
        return QStringLiteral("Enter did not confirm the colour");
    }
    return {};
}

// `inClient` is relative to the window and is moved by origin_ to the screen: with the origin at
// (100, 50), a place at (8, 8) is read from (108, 58). The result is indexed from (0, 0) again.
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
    return display_.Close(id_) && WaitUntilEnded();
}

bool FigurasWindow::WaitUntilEnded() {
    // The wait also returns false when the program had ended before the call; asking Running()
    // tells that from a wait that ran out.
    return process_->waitForFinished(VirtualDisplay::kPatienceMs) || !Running();
}

QString FigurasWindow::Errors() const {
    return process_->Written();
}

QString FigurasWindow::Ending() const {
    // Also brings QProcess up to date, so that the exit status read below is that of the finished
    // program.
    if (Running()) {
        return QStringLiteral("still running");
    }
    // QProcess gives the signal's number as the exit code of a crash.
    return process_->exitStatus() == QProcess::NormalExit
               ? QStringLiteral("exit code %1").arg(process_->exitCode())
               : QStringLiteral("killed by signal %1").arg(process_->exitCode());
}
