#include "platform/desktop/PlatformCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSettings>
#include <QStringList>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <vector>

namespace {

// What the toolkit may try, in its order: what QT_QPA_PLATFORM names
// ("wayland;xcb", "offscreen:fontengine=freetype": after a colon come the
// plugin's own settings), else X, after Wayland where the session or a
// WAYLAND_DISPLAY speaks of one. Which of these a Qt release tries there
// differs (Qt 6.4 on GNOME keeps to X); the check asks of any one of them.
QStringList PlatformsTried() {
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (named.isEmpty()) {
        return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                       qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                   ? QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")}
                   : QStringList{QStringLiteral("xcb")};
    }
    QStringList platforms;
    for (const QString& entry : named.split(u';', Qt::SkipEmptyParts)) {
        platforms.append(entry.section(u':', 0, 0).toLower());
    }
    return platforms;
}

// The folder the toolkit takes its plugins from. It reads a qt.conf beside
// the program only once its application object exists, so here that is
// read as the toolkit will read it.
QString ToolkitPluginFolder(const QString& programFolder) {
    const QString conf = programFolder + QStringLiteral("/qt.conf");
    if (!QFileInfo::exists(conf)) {
        return QLibraryInfo::path(QLibraryInfo::PluginsPath);
    }
    QSettings settings(conf, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Paths"));
    const QDir prefix(
        QDir(programFolder)
            .absoluteFilePath(
                settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString()));
    return QDir::cleanPath(prefix.absoluteFilePath(
        settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString()));
}

// Where the toolkit looks for platform plugins: the folder
// QT_QPA_PLATFORM_PLUGIN_PATH names, then "platforms" in its own plugin
// folder, in each of QT_PLUGIN_PATH and in the program's folder.
QStringList PluginFolders() {
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    }
    const QString programFolder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    QStringList roots{ToolkitPluginFolder(programFolder)};
    roots +=
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    roots.append(programFolder);
    for (const QString& root : std::as_const(roots)) {
        folders.append(root + QStringLiteral("/platforms"));
    }
    return folders;
}

struct Plugin {
    QString file;
    QStringList platforms;
};

// Every platform plugin there is, with the platforms each names in its own
// description; read from the file, not loaded.
std::vector<Plugin> PlatformPlugins() {
    std::vector<Plugin> plugins;
    for (const QString& folder : PluginFolders()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            const QJsonArray keys = QPluginLoader(file.absoluteFilePath())
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            Plugin plugin{file.absoluteFilePath(), {}};
            for (const auto& key : keys) {
                plugin.platforms.append(key.toString().toLower());
            }
            if (!plugin.platforms.isEmpty()) {
                plugins.push_back(plugin);
            }
        }
    }
    return plugins;
}

QString Available(const std::vector<Plugin>& plugins) {
    QStringList platforms;
    for (const Plugin& plugin : plugins) {
        for (const QString& platform : plugin.platforms) {
            if (!platforms.contains(platform)) {
                platforms.append(platform);
            }
        }
    }
    return platforms.isEmpty() ? QStringLiteral("; no platforms available")
                               : QStringLiteral("; available platforms: ") + platforms.join(u", ");
}

// Why the plugin for `platform` is missing or does not load.
QString PluginTrouble(const QString& platform, const std::vector<Plugin>& plugins) {
    for (const Plugin& plugin : plugins) {
        if (!plugin.platforms.contains(platform)) {
            continue;
        }
        // Left loaded: the toolkit loads this very file next, and the loader
        // then maps it and its libraries once only.
        if (dlopen(QFile::encodeName(plugin.file).constData(), RTLD_LAZY | RTLD_LOCAL) == nullptr) {
            return QStringLiteral("the Qt platform '%1' cannot start: %2")
                       .arg(platform, QString::fromLocal8Bit(dlerror())) +
                   Available(plugins);
        }
        return {};
    }
    return QStringLiteral("no plugin for the Qt platform '%1'").arg(platform) + Available(plugins);
}

bool XServerAnswers(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Whether a compositor listens on the socket, as the Wayland client library
// finds it.
bool CompositorAnswers(const QByteArray& name) {
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address),
                                                sizeof(address)) == 0;
    if (socket >= 0) {
        close(socket);
    }
    return answers;
}

// Why the display `platform` opens is out of reach; "" where it is not, or
// where the platform opens none of its own.
QString DisplayTrouble(const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty()) {
            return QStringLiteral("cannot open a display: DISPLAY is not set");
        }
        return XServerAnswers(display) ? QString()
                                       : QStringLiteral("cannot open display '%1'")
                                             .arg(QString::fromLocal8Bit(display));
    }
    // WAYLAND_SOCKET hands the client a connection made already.
    if (platform.startsWith(QLatin1String("wayland")) &&
        !qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        const QByteArray name =
            qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : "wayland-0";
        return CompositorAnswers(name) ? QString()
                                       : QStringLiteral("cannot open Wayland display '%1'")
                                             .arg(QString::fromLocal8Bit(name));
    }
    return {};
}

} // namespace

QString PlatformTrouble() {
    const std::vector<Plugin> plugins = PlatformPlugins();
    QString first;
    for (const QString& platform : PlatformsTried()) {
        // The display first: the plugin loaded is then the one the toolkit takes.
        QString trouble = DisplayTrouble(platform);
        if (trouble.isEmpty()) {
            trouble = PluginTrouble(platform, plugins);
        }
        if (trouble.isEmpty()) {
            return {};
        }
        if (first.isEmpty()) {
            first = trouble;
        }
    }
    return first;
}
