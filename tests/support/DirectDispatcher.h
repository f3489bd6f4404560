#pragma once

#include "platform/controls/Events.h"

// Runs handlers straight away for tests of controls without an application
// object; an error leaving a handler fails the test it happens in.
class DirectDispatcher : public TEventDispatcher {
public:
    DirectDispatcher() : previous_(SetEventDispatcher(this)) {}
    ~DirectDispatcher() override { SetEventDispatcher(previous_); }
    DirectDispatcher(const DirectDispatcher&) = delete;
    DirectDispatcher& operator=(const DirectDispatcher&) = delete;

    void Dispatch(const TNotifyEvent& handler, TObject* sender) override;

private:
    TEventDispatcher* previous_;
};
