#pragma once

#include <unistd.h>

#include <fstream>

// What the process holds in memory now, in KiB: its resident pages, not its
// address space.
inline long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The same in MiB, as the memory figures are printed.
inline double ResidentMib() {
    return static_cast<double>(ResidentKib()) / 1024.0;
}
