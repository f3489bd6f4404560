#pragma once

#include "platform/graphics/Bitmap.h"
#include "tests/acceptance/LayoutPlaces.h"
#include "tests/acceptance/VirtualDisplay.h"
#include "ui/PrincipalPlaces.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include <memory>

// The built program running on a virtual display, and where a user finds its
// controls: where the program's own stored layout puts them.
class FigurasWindow {
public:
    // Read from the layout built into the program the first time they are asked for.
    static const LayoutPlaces& Places();

    using Kind = TiposFiguras::Item;
    enum class Box { Topo, Esquerda, Largura, Altura };

    // Starts the program, in `environment` if given, else in the display's,
    // and waits for its window, or for the program to end.
    explicit FigurasWindow(const VirtualDisplay& display,
                           const QProcessEnvironment& environment = {},
                           const QStringList& arguments = {});
    // The program as the caller started it (through a shell, say), waited
    // for in the same way.
    FigurasWindow(const VirtualDisplay& display, std::unique_ptr<Child> process);
    // The program as the caller started it, where the caller found its client
    // area: on a display whose windows are not X windows of their own.
    FigurasWindow(const VirtualDisplay& display, std::unique_ptr<Child> process, QPoint origin);
    ~FigurasWindow();

    // The program started by a shell that first sets `limit` ("-v 140000"),
    // as a user may start it under limits.
    static std::unique_ptr<Child> StartUnderLimit(const VirtualDisplay& display,
                                                  const QString& limit);

    // 0 when no window titled "Form1" showed.
    unsigned long Id() const { return id_; }
    // The client area on the screen; without a window manager there is no frame.
    QRect Geometry() const;
    bool Running() const;
    qint64 ProcessId() const { return process_->processId(); }

    void Choose(Kind kind) const;
    // Clicks into the box, selects what it holds and types over it.
    void Fill(Box box, const QString& text) const;
    void Press(const QRect& button) const;
    // Fills the four boxes and presses "&Desenhar".
    void Draw(const QString& topo, const QString& esquerda, const QString& largura,
              const QString& altura) const;
    // Presses "&Colorir", types the colour into the widened dialog's Red,
    // Green and Blue boxes and confirms it; "" when the dialog took it, else
    // what went wrong.
    QString ChooseColour(QRgb colour) const;

    // Looks for the window where it is now, after a window manager moved it
    // (when maximising it, say).
    void FollowMove() { origin_ = Geometry().topLeft(); }

    QPoint OnScreen(QPoint inClient) const { return origin_ + inClient; }
    QRect OnScreen(const QRect& inClient) const { return inClient.translated(origin_); }
    static QRect BoxRect(Box box);
    // Where a click chooses that kind: the item's round button.
    static QPoint ItemButton(Kind kind);

    // The picture area of a screenshot, as a bitmap to compare with the expected one;
    // by default where the layout puts it.
    std::unique_ptr<TBitmap> Picture(const QImage& screenshot,
                                     const QRect& inClient = Places().Imagem) const;

    // Closes the window as the user does; false when the program did not end.
    bool Close();
    // False when the program did not end in time.
    bool WaitUntilEnded();
    // How the program ended: "exit code 0", "killed by signal 11", "still running".
    QString Ending() const;
    // What the program wrote on its standard error so far.
    QString Errors() const;

private:
    const VirtualDisplay& display_;
    std::unique_ptr<Child> process_;
    unsigned long id_ = 0;
    QPoint origin_;
};
