/*
 * Compares the process's soft address space limit with the least one needed and exits when it is
 * lower; a limit that is unlimited or can't be read lets the program go on.
 */
#include "platform/desktop/AddressSpaceLimit.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

void RefuseSmallAddressSpace(std::string_view program) {
    constexpr rlim_t kMib = rlim_t{1024} * 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= static_cast<rlim_t>(kLeastAddressSpaceMib) * kMib) {
        return;
    }
    // The division rounds down: a limit one byte under 128 MiB is reported as 127.
    const std::string line = std::string(program) + ": at most " +
                             std::to_string(limit.rlim_cur / kMib) +
                             " MiB of address space may be used; at least " +
                             std::to_string(kLeastAddressSpaceMib) + " MiB are needed\n";
    std::fputs(line.c_str(), stderr);
    std::exit(1);
}
