#pragma once

#include <sys/resource.h>
#include <unistd.h>

// Steps a test's child takes between fork and exec (QProcess's child
// process modifier), so that it runs as the test means and not as the
// test's runner left things.

// An abort leaves a core file in the working folder, whatever core limit the
// runner set, so that a test sees a crash there.
inline void AllowCoreFiles() {
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    setrlimit(RLIMIT_CORE, &core);
}

// What the runner left open would count against a limit on files and could
// leave the loader no descriptor for the program's libraries. Marked to
// close at exec rather than closed: QProcess hears of a failed exec through
// one of them.
inline void CloseInheritedAtExec() {
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        _exit(126);
    }
}
