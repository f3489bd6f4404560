#include "platform/desktop/RuntimeDir.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the toolkit takes without a word and without making anything: an
// absolute path to a directory of this user's that no one else may enter.
bool Fits(const QByteArray& path) {
    if (!path.startsWith('/')) {
        return false;
    }
    struct stat info {};
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

// In the temporary folder, named after the user.
QByteArray RuntimeDirToolkitMakes() {
    const passwd* user = getpwuid(geteuid());
    if (user == nullptr) {
        return {};
    }
    QByteArray temporary = qgetenv("TMPDIR");
    while (temporary.size() > 1 && temporary.endsWith('/')) {
        temporary.chop(1);
    }
    if (temporary.isEmpty()) {
        temporary = "/tmp";
    }
    return temporary + "/runtime-" + user->pw_name;
}

} // namespace

void SettleRuntimeDir() {
    if (Fits(qgetenv("XDG_RUNTIME_DIR"))) {
        return;
    }
    const QList<QByteArray> candidates{"/run/user/" + QByteArray::number(geteuid()),
                                       RuntimeDirToolkitMakes(), qgetenv("HOME")};
    for (const QByteArray& candidate : candidates) {
        if (Fits(candidate)) {
            qputenv("XDG_RUNTIME_DIR", candidate);
            return;
        }
    }
}
