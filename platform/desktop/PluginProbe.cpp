/*
 * Tries each plugin file whose metadata names the platform with the dynamic loader and returns the
 * reason for the first that fails.
 */
#include "platform/desktop/PluginProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

#include <dlfcn.h>

QString PluginLoadTrouble(const QString& platform) {
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    }
    for (const QString& root : QCoreApplication::libraryPaths()) {
        folders.append(root + QStringLiteral("/platforms"));
    }
    for (const QString& folder : std::as_const(folders)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            const QJsonArray keys = QPluginLoader(file.absoluteFilePath())
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            // Metadata is read without loading the file; one that is no plugin has no keys and is
            // passed over here.
            if (!keys.contains(platform)) {
                continue;
            }
            void* loaded =
                dlopen(QFile::encodeName(file.absoluteFilePath()).constData(), RTLD_LAZY | RTLD_LOCAL);
            if (loaded == nullptr) {
                // dlerror() tells of the latest failure only, so it is read before any other
                // loader call.
                return QString::fromLocal8Bit(dlerror());
            }
            // One that loads does not end the search: a later folder may hold one that fails.
            dlclose(loaded);
        }
    }
    return {};
}
