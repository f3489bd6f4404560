/*
 * Turns what the toolkit said while failing to start into one short reason. StartFailure looks
 * first for a display that could not be reached, then for trouble with the platform's plugin,
 * where LoadError asks the system for the cause, and otherwise falls back on the fatal message.
 * The helpers that search the lines return an empty string for nothing found, which passes control
 * to the next step.
 */
#include "platform/desktop/StartFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>

#include <dlfcn.h>

namespace {

QString Unreachable(const QStringList& said) {
    for (const QString& line : said) {
        if (line.contains(QLatin1String("could not connect to display"))) {
            const QString display = qEnvironmentVariable("DISPLAY");
            return display.isEmpty() ? QStringLiteral("cannot open a display: DISPLAY is not set")
                                     : QStringLiteral("cannot open display '%1'").arg(display);
        }
        if (line.contains(QLatin1String("wl_display"))) {
            // Wayland clients use the name wayland-0 where the variable is not set.
            return QStringLiteral("cannot open Wayland display '%1'")
                .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
        }
    }
    return {};
}

// What the system says when the platform's plugin is loaded: a library it
// needs that is missing, above all. The toolkit keeps that to itself.
QString LoadError(const QString& platform) {
    QStringList folders;
    // This folder holds the plugins directly, while the library paths below keep them in a
    // "platforms" subfolder.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    for (const QString& folder : std::as_const(folders)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            QPluginLoader plugin(file.absoluteFilePath());
            // The metadata is read without loading the library, so the right file can be told even
            // when a library it depends on is missing.
            const QJsonArray keys = plugin.metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            if (!keys.contains(platform)) {
                continue;
            }
            // Asked of the dynamic loader itself: the toolkit's loader has
            // already failed on this file, and only says so again.
            const QByteArray path = QFile::encodeName(file.absoluteFilePath());
            // RTLD_LAZY puts off looking up functions until they are called, but a missing library
            // still fails here.
            void* loaded = dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
            if (loaded == nullptr) {
                // The text from dlerror lasts until the next call to the loader, so it is copied
                // at once.
                return QString::fromLocal8Bit(dlerror());
            }
            dlclose(loaded);
            return QStringLiteral("its plugin %1 loads, but it does not start")
                .arg(file.absoluteFilePath());
        }
    }
    return QStringLiteral("its plugin cannot be loaded");
}

QString PluginTrouble(const QStringList& said) {
    static const QRegularExpression missing(
        QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression unloadable(
        QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]*)")re"));
    for (const QString& line : said) {
        if (const QRegularExpressionMatch found = missing.match(line); found.hasMatch()) {
            return QStringLiteral("no plugin for the Qt platform '%1'").arg(found.captured(1));
        }
        if (const QRegularExpressionMatch found = unloadable.match(line); found.hasMatch()) {
            return QStringLiteral("the Qt platform '%1' cannot start: %2")
                .arg(found.captured(1), LoadError(found.captured(1)));
        }
    }
    return {};
}

} // namespace

QString StartFailure(const QString& fatal, const QStringList& said) {
    // Comes first because the toolkit also complains of a plugin it could not load when the
    // display refuses it, and that would hide the real cause.
    if (QString unreachable = Unreachable(said); !unreachable.isEmpty()) {
        return unreachable;
    }
    const QString trouble = PluginTrouble(said);
    if (trouble.isEmpty()) {
        // Takes the text up to the first line break.
        return fatal.section(QLatin1Char('\n'), 0, 0);
    }
    // The lazy group leaves out the closing full stop: a list ending in "wayland, xcb." is
    // captured as "wayland, xcb".
    static const QRegularExpression available(
        QStringLiteral(R"re(Available platform plugins are: ([^\n]*?)\.?\s*$)re"));
    const QRegularExpressionMatch listed = available.match(fatal);
    return listed.hasMatch()
               ? trouble + QStringLiteral("; available platforms: ") + listed.captured(1)
               : trouble;
}
