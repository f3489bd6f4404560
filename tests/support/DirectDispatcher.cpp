/*
 * Calls the handler before Dispatch returns and records an exception from it as a non-fatal
 * failure, so the caller carries on.
 */
#include "support/DirectDispatcher.h"

#include <gtest/gtest.h>

#include <exception>

void DirectDispatcher::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    try {
        handler(sender);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "a handler raised: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "a handler raised an unknown error";
    }
}
