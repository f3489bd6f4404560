#include "platform/desktop/OuterSizeFit.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One report to the fit: a frame became known, when `asks` is where it
// should ask for the client area then; or the window has this client size.
struct Step {
    enum { Frame, Resized } kind;
    QMargins frame;
    QSize size;
    std::optional<QRect> asks;
};

// Left, top, right, bottom.
Step Frame(QMargins frame, std::optional<QRect> asks) {
    return {Step::Frame, frame, {}, asks};
}
Step Resized(QSize client) {
    return {Step::Resized, {}, client, std::nullopt};
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    // The display's scale, numerator over denominator.
    int numerator = 1;
    int denominator = 1;
    // Where the frame must lie.
    QRect workArea = QRect(0, 0, 1920, 1080);
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class OuterSizeFitSteps : public testing::TestWithParam<Case> {};

TEST_P(OuterSizeFitSteps, AsksForTheClientSizeThatGivesTheOuterSize) {
    OuterSizeFit fit;
    fit.SetOuter(QRect(194, 117, 555, 371));
    fit.SetScale(GetParam().numerator, GetParam().denominator);
    fit.SetWorkArea(GetParam().workArea);
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        if (step.kind == Step::Resized) {
            fit.Resized(step.size);
        } else {
            EXPECT_EQ(fit.ClientFor(step.frame), step.asks) << "step " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OuterSizeFitSteps,
    testing::Values(
        Case{"no frame", {Frame({}, QRect(194, 117, 555, 371)), Resized({555, 371})}},
        Case{"a frame once the window shows",
             {Frame({}, QRect(194, 117, 555, 371)), Resized({555, 371}),
              Frame({1, 20, 1, 5}, QRect(195, 137, 553, 346)), Resized({553, 346})}},
        Case{"a frame that changes again",
             {Frame({}, QRect(194, 117, 555, 371)), Frame({1, 20, 1, 5}, QRect(195, 137, 553, 346)),
              Resized({553, 346}), Frame({5, 30, 5, 4}, QRect(199, 147, 545, 337))}},
        // A window manager may report the size it had before the one asked for.
        Case{"a late report of an earlier size",
             {Frame({}, QRect(194, 117, 555, 371)), Frame({1, 20, 1, 5}, QRect(195, 137, 553, 346)),
              Resized({555, 371}), Resized({553, 346}),
              Frame({5, 30, 5, 4}, QRect(199, 147, 545, 337))}},
        Case{"a user resize",
             {Frame({}, QRect(194, 117, 555, 371)), Frame({1, 20, 1, 5}, QRect(195, 137, 553, 346)),
              Resized({613, 401}), Frame({0, 19, 0, 0}, std::nullopt), Resized({553, 346}),
              Frame({1, 20, 1, 5}, std::nullopt)}},
        Case{"a user resize before any frame",
             {Resized({600, 400}), Frame({1, 20, 1, 5}, std::nullopt)}},
        Case{"a frame larger than the window",
             {Frame({300, 200, 300, 200}, QRect(494, 317, 1, 1))}},
        // The outer size grows; the frame, drawn at the window manager's own
        // scale, is taken once as it is.
        Case{"a display at 150 percent",
             {Frame({}, QRect(194, 117, 833, 557)), Resized({833, 557}),
              Frame({1, 20, 1, 5}, QRect(195, 137, 831, 532)), Resized({831, 532}),
              Frame({0, 19, 0, 0}, QRect(194, 136, 833, 538))},
             3,
             2},
        Case{"a frame that grew with the scale, known before the window did",
             {Frame({1, 44, 1, 5}, QRect(195, 161, 1663, 1064))},
             3,
             1,
             QRect(0, 0, 3840, 2160)},
        // Moved up onto the work area at 200 percent on a laptop's screen.
        Case{
            "a screen too low for the window",
            {Frame({}, QRect(194, 26, 1110, 742)), Frame({1, 32, 1, 5}, QRect(195, 58, 1108, 705))},
            2,
            1,
            QRect(0, 0, 1366, 768)},
        // As large as the work area at 300 percent, panels left free.
        Case{"a screen too small for the window",
             {Frame({}, QRect(0, 30, 1280, 690)), Frame({1, 44, 1, 5}, QRect(1, 74, 1278, 641))},
             3,
             1,
             QRect(0, 30, 1280, 690)}),
    CaseName());

} // namespace
