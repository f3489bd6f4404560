#include "platform/dialogs/ColorDialog.h"

#include <gtest/gtest.h>
