#include "platform/forms/Application.h"

#include "platform/desktop/ColorScheme.h"
#include "platform/desktop/DisplayLoss.h"
#include "platform/desktop/IdleTrim.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/ProgramName.h"
#include "platform/desktop/ToolkitStart.h"
#include "platform/desktop/WindowDestroyWatch.h"
#include "platform/forms/ErrorBox.h"
#include "platform/rtl/Exception.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

namespace {

// QApplication keeps a reference to argc and argv for its whole life.
int argumentCount = 1;
char* arguments[] = {nullptr, nullptr};

// The icon stored with the program as "MAINICON", an XPM picture. Its rows
// are handed to Qt's own XPM reader: going through an image reader would load
// every image format plugin to find one, which costs the start-up dearly.
QIcon MainIcon() {
    QFile file(QStringLiteral(":/MAINICON"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<QByteArray> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (open >= 0 && close > open) {
            rows.push_back(line.mid(open + 1, close - open - 1));
        }
    }
    std::vector<const char*> xpm;
    xpm.reserve(rows.size());
    for (const QByteArray& row : rows) {
        xpm.push_back(row.constData());
    }
    return xpm.empty() ? QIcon() : QIcon(QPixmap(xpm.data()));
}

// The program's file name, as its lines on standard error begin.
std::string_view ExecutableName(std::string_view path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Qt's Wayland client now and then hangs for good when its application
// object goes: the display waits for its event thread, which waits in
// wl_display_read_events for another reader of the connection that never
// reads. Seen in repeated runs under weston with Qt 6.4 (Debian 12), 6.8
// (Debian 13) and 6.11 (Debian testing), every Qt the program runs on, so
// under Wayland the program never takes that teardown.
bool ToolkitTeardownHangs() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TApplication::TApplication(const char* programPath) {
    // One application object, which starts the toolkit it runs on.
    assert(Application == nullptr && QCoreApplication::instance() == nullptr);
    arguments[0] = const_cast<char*>(programPath);
    StartedToolkit started = StartToolkit(argumentCount, arguments, ExecutableName(programPath));
    qt_ = std::move(started.application);
    startPlan_ = std::move(started.plan);
    EndOnDisplayLoss(QString::fromLocal8Bit(startPlan_.displayName));
    FollowColorScheme(startPlan_.prefersDark);
    // Window titles stay as the forms give them, without the program's name.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(MainIcon());
    title_ = TitleFromProgramPath(QCoreApplication::applicationFilePath().toStdString());
    NameProgram(QString::fromStdString(title_));
    Application = this;
    previousDispatcher_ = SetEventDispatcher(this);
}

TApplication::~TApplication() {
    // The forms' widgets must go while the toolkit is still there.
    DestroyComponents();
    SetEventDispatcher(previousDispatcher_);
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::SetDesktopEntry(const std::string& name) {
    NameDesktopEntry(QString::fromStdString(name));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    ShowProgramName(*mainForm_->Widget());
    mainForm_->Show();
    {
        // Destroyed by another client, the window is gone for good: end as if closed.
        const WindowDestroyWatch watch(*mainForm_->Widget(), [] { QCoreApplication::exit(0); });
        const IdleTrim trim(*QAbstractEventDispatcher::instance());
        exitCode_ = QApplication::exec();
    }
    if (qt_ != nullptr && ToolkitTeardownHangs()) {
        // The program ends here: its own objects go while the toolkit is still
        // there, the toolkit's are left to the process's end, and the
        // compositor sees the connection close.
        DestroyComponents();
        std::fflush(nullptr);
        std::_Exit(exitCode_);
    }
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    // Nothing may cross Qt's event loop: whatever a handler raises ends here.
    try {
        handler(sender);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowError("Unknown error");
    }
}

void TApplication::ShowException(const std::exception& error) {
    // Our own errors know their whole message; what() ends at a NUL in it.
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        ShowError(own->Message(), own->Arguments());
    } else if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        // The memory a failed step took is free again by now.
        ShowError("Out of memory");
    } else {
        ShowError(error.what());
    }
}

void TApplication::ShowError(const std::string& message, const std::vector<TTextSpan>& arguments) {
    QWidget* owner = QApplication::activeWindow();
    // A box of its own each time: once closed it is gone, for screen readers too.
    ErrorBox box;
    box.setWindowTitle(QString::fromStdString(title_));
    // In the main window's font, so the program looks like one.
    if (mainForm_ != nullptr) {
        box.setFont(mainForm_->Widget()->font());
    }
    const QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
    QRect workArea = screen->availableGeometry();
    if (owner != nullptr) {
        // The box's frame is known only once it shows; the owner's is the best guess.
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        workArea -= QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    box.SetMessage(ShownMessage(message, arguments) + u'.', workArea);
    box.PlaceOver(owner);
    ExecModal(box);
}

std::string TitleFromProgramPath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    if (!title.isEmpty()) {
        title[0] = title[0].toUpper();
    }
    return title.toStdString();
}
