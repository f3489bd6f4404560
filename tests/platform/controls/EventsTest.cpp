/*
 * Checks that RaiseEvent hands a bound handler to the installed dispatcher, skips an empty one,
 * and ends the program if no dispatcher is installed.
 */
#include "platform/controls/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class EventsDeathTest : public testing::Test {
protected:
    // The threadsafe style runs the test binary anew for the child process instead of going on
    // from a bare fork.
    EventsDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The handler throws a different text, so the expected message cannot come from the handler.
TEST_F(EventsDeathTest, RaisedWithNoDispatcherEndTheProgramBeforeTheHandlerRuns) {
    EXPECT_DEATH(
        {
            SetEventDispatcher(nullptr);
            RaiseEvent([](TObject*) { throw std::runtime_error("crossed the event loop"); },
                       nullptr);
        },
        "An event was raised with no event dispatcher installed\\.");
}

TEST(Events, GoThroughTheInstalledDispatcher) {
    struct Counting : TEventDispatcher {
        int dispatched = 0;
        void Dispatch(const TNotifyEvent& handler, TObject* sender) override {
            ++dispatched;
            handler(sender);
        }
    } counting;
    // Kept so it can be put back: `counting` lives on this stack and must not stay installed.
    TEventDispatcher* previous = SetEventDispatcher(&counting);
    int ran = 0;
    RaiseEvent([&ran](TObject*) { ++ran; }, nullptr);
    RaiseEvent(TNotifyEvent(), nullptr); // nothing bound: nothing dispatched
    EXPECT_EQ(SetEventDispatcher(previous), &counting);
    EXPECT_EQ(counting.dispatched, 1);
    EXPECT_EQ(ran, 1);
}

} // namespace
