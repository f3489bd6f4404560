#pragma once

#include <functional>

class TObject;

// A handler bound to a control's event; it receives the control that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs bound handlers. The application installs one so that an error leaving a
// handler is reported there and never crosses Qt's event loop.
class TEventDispatcher {
public:
    virtual ~TEventDispatcher() = default;
    virtual void Dispatch(const TNotifyEvent& handler, TObject* sender) = 0;
};

// The single place every control raises its events through. With no
// dispatcher installed a handler's error would cross Qt's event loop, so
// raising an event then ends the program with a message instead.
void RaiseEvent(const TNotifyEvent& handler, TObject* sender);

// Installs the dispatcher (nullptr for none) and gives back the one it replaces.
TEventDispatcher* SetEventDispatcher(TEventDispatcher* dispatcher);
