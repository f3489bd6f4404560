/*
 * Holds one dispatcher for the whole program and hands it each raised event; an empty handler
 * returns first, so it needs no dispatcher installed.
 */
#include "platform/controls/Events.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

TEventDispatcher* installed = nullptr;

} // namespace

void RaiseEvent(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) {
        return;
    }
    if (installed == nullptr) {
        std::fputs("An event was raised with no event dispatcher installed.\n", stderr);
        std::abort();
    }
    installed->Dispatch(handler, sender);
}

TEventDispatcher* SetEventDispatcher(TEventDispatcher* dispatcher) {
    return std::exchange(installed, dispatcher);
}
