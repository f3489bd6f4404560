#include "platform/desktop/OutOfMemoryEnd.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

std::terminate_handler previousTerminate = nullptr;
// Made before memory runs out: nothing is allocated on the way out.
std::string outOfMemoryLine;

[[noreturn]] void EndOnUncaught() {
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            std::fputs(outOfMemoryLine.c_str(), stderr);
            std::fflush(nullptr);
            std::_Exit(1);
        } catch (...) {
        }
    }
    previousTerminate();
    std::abort();
}

} // namespace

void EndQuietlyOutOfMemory(std::string_view program) {
    outOfMemoryLine = std::string(program) + ": out of memory\n";
    // Once for the process, whichever application object comes first.
    if (previousTerminate == nullptr) {
        previousTerminate = std::set_terminate(EndOnUncaught);
    }
}
