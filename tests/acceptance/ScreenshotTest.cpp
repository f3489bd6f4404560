// The screen as the X server holds it, and a look that fails saying why
// instead of passing for an empty screen.

#include "tests/acceptance/VirtualDisplay.h"
#include "tests/acceptance/XcbTools.h"

#include "support/CaseName.h"

#include <QColor>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <ostream>

namespace {

struct Depth {
    const char* what;
    int depth;
    friend void PrintTo(const Depth& d, std::ostream* os) { *os << d.what; }
};

// Runs once per depth: the server's pixel layout differs with it, while the image must come out
// the same.
class Screenshot : public testing::TestWithParam<Depth> {};

// Paints the whole root window in the visual's pure red, whatever the
// depth lays its channels out as.
bool PaintTheRootRed(const VirtualDisplay& display) {
    xcb_connection_t* connection = xcb_connect(display.Name().toLocal8Bit().constData(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::uint32_t red = 0;
    // The root's visual is known only by its id, so the visuals of every depth are searched; red
    // stays 0 if none matches.
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem != 0;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem != 0;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual) {
                // A channel's mask taken as a pixel value is that channel at full and the others
                // at zero: 0xf800 where red is the top five of 16 bits.
                red = visual.data->red_mask;
            }
        }
    }
    // A new background shows only once the window is cleared; width and height 0 clear up to its
    // far edges.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_BACK_PIXEL, &red);
    const xcb_void_cookie_t cleared =
        xcb_clear_area_checked(connection, 0, screen->root, 0, 0, 0, 0);
    // Waits for the server's answer, so the clear is done before the caller takes its screenshot.
    const XcbOwned<xcb_generic_error_t> error(xcb_request_check(connection, cleared));
    xcb_disconnect(connection);
    return red != 0 && error == nullptr;
}

TEST_P(Screenshot, IsTheWholeScreenAsTheServerHoldsIt) {
    const VirtualDisplay display(VirtualDisplay::Setup{.depth = GetParam().depth});
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    ASSERT_TRUE(PaintTheRootRed(display));
    QString why;
    const QImage shot = display.Screenshot(&why);
    ASSERT_FALSE(shot.isNull()) << why.toStdString();
    ASSERT_EQ(shot.size(), QSize(VirtualDisplay::kWidth, VirtualDisplay::kHeight));
    int red = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Full red must read as 255 at depth 16 too, where the channel has fewer than eight
            // bits.
            red += shot.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(red, shot.width() * shot.height());
}

INSTANTIATE_TEST_SUITE_P(, Screenshot,
                         testing::Values(Depth{"depth 24", 24}, Depth{"depth 16", 16}), CaseName());

TEST(FailedScreenshot, SaysTheServerEnded) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << display.Error().toStdString();
    // Ended only after it was ready, so the failure comes from the lost server and not from a bad
    // start.
    display.EndServer();
    QString why;
    EXPECT_TRUE(display.Screenshot(&why).isNull());
    EXPECT_TRUE(why.contains(QStringLiteral("the server is ended"))) << why.toStdString();
}

} // namespace
