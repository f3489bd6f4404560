#include "platform/controls/Events.h"

namespace {

TEventDispatcher* installed = nullptr;

} // namespace

void RaiseEvent(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) {
        return;
    }
    if (installed != nullptr) {
        installed->Dispatch(handler, sender);
    } else {
        handler(sender);
    }
}

void SetEventDispatcher(TEventDispatcher* dispatcher) {
    installed = dispatcher;
}
