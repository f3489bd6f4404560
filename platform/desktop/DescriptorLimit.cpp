/*
 * Reads the process's soft limit on open descriptors and ends the program before the toolkit
 * starts where it is too low.
 */
#include "platform/desktop/DescriptorLimit.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

void RefuseFewDescriptors(std::string_view program) {
    rlimit limit{};
    // A limit that cannot be read lets the program go on; 16 passes, 15 does not.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= static_cast<rlim_t>(kLeastDescriptors)) {
        return;
    }
    const std::string line = std::string(program) + ": at most " + std::to_string(limit.rlim_cur) +
                             " files may be open at once; at least " +
                             std::to_string(kLeastDescriptors) + " are needed\n";
    std::fputs(line.c_str(), stderr);
    std::exit(1);
}
