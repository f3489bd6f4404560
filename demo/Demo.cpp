// figuras_demo FOLDER: plays the program on a virtual display (Xvfb) the way a
// user would, with real mouse and keyboard events, and saves what the window
// shows as PNG files in FOLDER, printing their paths: the fresh window, the
// typical drawing and a second rectangle in a colour chosen in the dialog.

#include "tests/acceptance/FigurasWindow.h"
#include "tests/acceptance/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "demo: %s\n", why.toLocal8Bit().constData());
    std::exit(1);
}

class Demo {
public:
    Demo(const VirtualDisplay& display, const FigurasWindow& window, const QDir& folder)
        : display_(display), window_(window), folder_(folder) {}

    void Save(const QString& name) const {
        const QString path = folder_.filePath(name);
        if (!display_.Screenshot().copy(window_.Geometry()).save(path, "PNG")) {
            Fail(QStringLiteral("could not save ") + path);
        }
        std::printf("%s\n", path.toLocal8Bit().constData());
        std::fflush(stdout);
    }

    // The picture repaints once the command has run: looks until it has.
    void DrawAndWait(const QString& topo, const QString& esquerda, const QString& largura,
                     const QString& altura) const {
        const QImage before = Picture();
        window_.Draw(topo, esquerda, largura, altura);
        if (!VirtualDisplay::WaitUntil([&] { return Picture() != before; })) {
            Fail(QStringLiteral("the picture did not change after drawing at %1, %2")
                     .arg(esquerda, topo));
        }
    }

private:
    QImage Picture() const {
        return display_.Screenshot().copy(window_.OnScreen(FigurasWindow::Places().Imagem));
    }

    const VirtualDisplay& display_;
    const FigurasWindow& window_;
    QDir folder_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        Fail(QStringLiteral("usage: figuras_demo FOLDER"));
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")) || !folder.makeAbsolute()) {
        Fail(QStringLiteral("cannot make the folder ") + folder.path());
    }

    const VirtualDisplay display;
    if (!display.Ready()) {
        Fail(display.Error());
    }
    const FigurasWindow window(display);
    if (window.Id() == 0) {
        Fail(QStringLiteral("no window titled Form1 showed; the program is %1 and wrote:\n%2")
                 .arg(window.Ending(), window.Errors()));
    }
    const Demo demo(display, window, folder);

    demo.Save(QStringLiteral("initial.png"));
    window.Choose(FigurasWindow::Kind::Retangulo);
    demo.DrawAndWait(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                     QStringLiteral("40"));
    demo.Save(QStringLiteral("rectangle.png"));

    if (const QString failed = window.ChooseColour(qRgb(255, 128, 0)); !failed.isEmpty()) {
        Fail(failed);
    }
    demo.DrawAndWait(QStringLiteral("60"), QStringLiteral("100"), QStringLiteral("50"),
                     QStringLiteral("30"));
    demo.Save(QStringLiteral("coloured.png"));
    return 0;
}
