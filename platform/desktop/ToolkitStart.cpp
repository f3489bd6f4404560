#include "platform/desktop/ToolkitStart.h"

#include "platform/desktop/PluginProbe.h"
#include "platform/desktop/ScaleSettings.h"
#include "platform/desktop/StandardStreams.h"
#include "platform/desktop/StartRefusals.h"
#include "platform/desktop/StartSnapshot.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <mutex>
#include <string>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What the toolkit says while it starts is held back and passed on once it
// has started. Its threads may speak too, hence the lock.
std::mutex heldLock;
bool holding = false;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;
// The display the toolkit was told to open, for its reason in our words.
QByteArray startingDisplay;

void PassOn(const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    passOn(message.type, context, message.text);
}

QString Available(const QString& fatal) {
    static const QRegularExpression kAvailable(
        QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = kAvailable.match(fatal);
    return match.hasMatch() ? QStringLiteral("; available platforms: ") + match.captured(1)
                            : QStringLiteral("; no platforms available");
}

// The toolkit's own reason it cannot start, in the program's words: the
// display it could not open, the plugin it has not got, or the one that
// did not load (with the loader's reason, which the toolkit does not say).
QString ToolkitReason(const QString& fatal) {
    static const QRegularExpression kNoServer(
        QStringLiteral("^could not connect to display ?(.*)$"));
    static const QRegularExpression kNotFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression kNotLoaded(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    for (const HeldMessage& message : std::as_const(held)) {
        if (const auto server = kNoServer.match(message.text); server.hasMatch()) {
            const QString display = server.captured(1).trimmed();
            return display.isEmpty() ? QStringLiteral("cannot open a display: DISPLAY is not set")
                                     : QStringLiteral("cannot open display '%1'").arg(display);
        }
        if (message.text.startsWith(QLatin1String("Failed to create wl_display"))) {
            return QStringLiteral("cannot open Wayland display '%1'")
                .arg(QString::fromLocal8Bit(startingDisplay));
        }
        if (const auto missing = kNotFound.match(message.text); missing.hasMatch()) {
            return QStringLiteral("no plugin for the Qt platform '%1'").arg(missing.captured(1)) +
                   Available(fatal);
        }
        if (const auto broken = kNotLoaded.match(message.text); broken.hasMatch()) {
            const QString why = PluginLoadTrouble(broken.captured(1));
            return QStringLiteral("the Qt platform '%1' cannot start").arg(broken.captured(1)) +
                   (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + Available(fatal);
        }
    }
    return fatal.section(u'\n', 0, 0);
}

void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Held back, it would wait with the toolkit for a thread that never comes.
    EndIfThreadStartFailed(text);
    std::unique_lock lock(heldLock);
    if (holding && type == QtFatalMsg) {
        RefuseStart(ToolkitReason(text));
    }
    const HeldMessage message{type, context.category, text};
    if (holding) {
        held.append(message);
        return;
    }
    lock.unlock();
    PassOn(message);
}

void Say(std::string_view program, const QStringList& lines) {
    for (const QString& line : lines) {
        std::fputs((std::string(program) + ": " + line.toLocal8Bit().toStdString() + '\n').c_str(),
                   stderr);
    }
}

void Apply(const StartPlan& plan) {
    for (const auto& [name, value] : plan.environment) {
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
}

// The plan against what the toolkit took: a line where they differ, and
// the window scales to the toolkit's real resolution, guarded as any.
void CheckStarted(std::string_view program, const StartPlan& plan) {
    QStringList lines;
    const QString platform = QGuiApplication::platformName();
    if (platform.compare(QLatin1String(plan.platformName), Qt::CaseInsensitive) != 0) {
        lines.append(QStringLiteral("the toolkit took the Qt platform '%1', not '%2' as told")
                         .arg(platform, QString::fromLatin1(plan.platformName)));
    }
    double correction = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        const double taken = screen->logicalDotsPerInch();
        const auto [dpi, line] = GuardToolkitDpi(plan.dpi, taken);
        if (!line.isEmpty()) {
            lines.append(line);
            correction = dpi / taken;
        }
    }
    Say(program, lines);
    KeepScaleSettings(plan.scaleFactor, plan.screenScaleFactors, correction);
}

} // namespace

StartedToolkit StartToolkit(int& argc, char** argv, std::string_view program) {
    PrepareRefusals(program);
    // Launchers may start the program with a standard stream closed, whose
    // number the next descriptor (the X connection, say) would then take.
    if (!OpenClosedStandardStreams()) {
        RefuseStart(QStringLiteral("cannot open /dev/null for a closed standard stream"));
    }
    StartedToolkit started;
    started.plan = MakeStartPlan(TakeStartSnapshot());
    const StartPlan& plan = started.plan;
    if (!plan.refusal.isEmpty()) {
        RefuseStart(plan.refusal);
    }
    Say(program, plan.lines);
    Apply(plan);
    {
        const std::lock_guard lock(heldLock);
        startingDisplay = plan.displayName;
        holding = true;
        // Once for the process, whichever application object comes first.
        if (passOn == nullptr) {
            passOn = qInstallMessageHandler(StartMessages);
        }
    }
    started.application = std::make_unique<QApplication>(argc, argv);
    {
        const std::lock_guard lock(heldLock);
        holding = false;
    }
    for (const HeldMessage& message : std::as_const(held)) {
        PassOn(message);
    }
    held.clear();
    RefuseUnfitDisplay();
    CheckStarted(program, plan);
    return started;
}
