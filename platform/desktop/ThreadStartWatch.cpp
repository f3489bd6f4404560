#include "platform/desktop/ThreadStartWatch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler nextHandler = nullptr;
QByteArray watchedProgram;

void WatchThreadStarts(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    EndIfThreadStartFailed(text);
    nextHandler(type, context, text);
}

} // namespace

void EndIfThreadStartFailed(const QString& message) {
    static const QString kFailedStart = QStringLiteral("QThread::start: Thread creation error");
    if (watchedProgram.isEmpty() || !message.startsWith(kFailedStart)) {
        return;
    }
    // The toolkit adds the system's reason in brackets.
    const QString reason = message.mid(kFailedStart.size()).trimmed();
    const QByteArray line = watchedProgram + ": cannot start a thread" +
                            (reason.isEmpty() ? QByteArray() : ' ' + reason.toLocal8Bit()) + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(nullptr);
    // The toolkit is half-made and another thread may be waiting on it.
    std::_Exit(1);
}

void EndOnFailedThreadStart(std::string_view program) {
    watchedProgram = QByteArray(program.data(), static_cast<qsizetype>(program.size()));
    // Once for the process, whichever application object comes first.
    if (nextHandler == nullptr) {
        nextHandler = qInstallMessageHandler(WatchThreadStarts);
    }
}
