#pragma once

#include <QProcess>

#include <sys/resource.h>

// An abort of the process leaves a core file in its working folder, whatever
// limit the test inherits, so that a test sees a crash there.
inline void LeaveCoreOnAbort(QProcess& process) {
    process.setChildProcessModifier([] {
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max;
        setrlimit(RLIMIT_CORE, &core);
    });
}
