#pragma once

#include "platform/desktop/StartPlan.h"

// Reads what the start depends on, once, before the toolkit starts: the
// environment, the runtime folder, the X server over one connection where
// the toolkit is to go there, the settings portal on Wayland, the limits.
StartSnapshot TakeStartSnapshot();
