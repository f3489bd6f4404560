#include "tests/acceptance/Orca.h"

#include <QFile>

namespace {

// The lines of a file that Orca writes line by line; a line still being
// written is not there yet.
QStringList WrittenLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast();
    return lines;
}

} // namespace

Orca::Orca(const ScreenReader& reader) {
    if (!home_.isValid()) {
        error_ = QStringLiteral("no temporary directory: ") + home_.errorString();
        return;
    }
    spoken_ = home_.filePath(QStringLiteral("spoken"));
    focus_ = home_.filePath(QStringLiteral("focus"));
    QProcessEnvironment environment = reader.Environment();
    // Nothing of the user's own: preferences, settings and caches stay here.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.insert(QLatin1String(variable), home_.path());
    }
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Orca starts helpers of its own (the settings' D-Bus service among
    // them): they end with it as a group.
    orca_ = std::make_unique<Child>(
        QStringLiteral(ATSPI_PYTHON), QStringList{QStringLiteral(ORCA_FOR_TEST), spoken_, focus_},
        environment, Child::Options{.ownGroup = true, .mergedOutput = true});
    if (!orca_->Error().isEmpty()) {
        error_ = orca_->Error();
        return;
    }
    // Orca says that it is on once it listens. Its end is only noticed, and
    // what it wrote only read, by asking the process.
    VirtualDisplay::WaitUntil([&] { return !Said().isEmpty() || !orca_->Running(); });
    ready_ = !Said().isEmpty();
    if (ready_) {
        return;
    }
    const QString wrote = QString::fromLocal8Bit(orca_->readAll());
    error_ = orca_->state() == QProcess::NotRunning
                 ? QStringLiteral("Orca ended at once with exit code %1; it wrote:\n%2")
                       .arg(orca_->exitCode())
                       .arg(wrote)
                 : QStringLiteral("Orca said nothing; it wrote:\n") + wrote;
}

Orca::~Orca() {
    // What Orca said is on disk line by line already; it has nothing to save.
    if (orca_) {
        orca_->Kill();
    }
}

QStringList Orca::Said() const {
    return WrittenLines(spoken_);
}

bool Orca::WaitToSay(const QString& phrase, qsizetype from) const {
    return VirtualDisplay::WaitUntil([&] {
        const QStringList said = Said();
        for (qsizetype i = from; i < said.size(); ++i) {
            if (said[i].contains(phrase)) {
                return true;
            }
        }
        return false;
    });
}

std::string Orca::Transcript(qsizetype from) const {
    const QStringList said = Said();
    std::string transcript;
    for (qsizetype i = from; i < said.size(); ++i) {
        transcript += "\n  " + said[i].toStdString();
    }
    return transcript;
}

bool Orca::WaitToBeOn(const QString& role, const QString& name) const {
    const QString wanted = role + u'\t' + name;
    return VirtualDisplay::WaitUntil([&] {
        const QStringList loci = WrittenLines(focus_);
        return !loci.isEmpty() && loci.last() == wanted;
    });
}

std::string Orca::On() const {
    const QStringList loci = WrittenLines(focus_);
    return loci.isEmpty() ? std::string("nothing")
                          : QString(loci.last()).replace(u'\t', u' ').toStdString();
}
