#include "platform/desktop/OuterSizeFit.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One report to the fit: a frame of this size became known, when `asks` is
// the client size it should ask for then; or the window has this client size.
struct Step {
    enum { Frame, Resized } kind;
    QSize size;
    std::optional<QSize> asks;
};

Step Frame(QSize frame, std::optional<QSize> asks) {
    return {Step::Frame, frame, asks};
}
Step Resized(QSize client) {
    return {Step::Resized, client, std::nullopt};
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    // The display's scale, numerator over denominator.
    int numerator = 1;
    int denominator = 1;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class OuterSizeFitSteps : public testing::TestWithParam<Case> {};

TEST_P(OuterSizeFitSteps, AsksForTheClientSizeThatGivesTheOuterSize) {
    OuterSizeFit fit;
    fit.SetOuter(QSize(555, 371));
    fit.SetScale(GetParam().numerator, GetParam().denominator);
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        if (step.kind == Step::Resized) {
            fit.Resized(step.size);
        } else {
            EXPECT_EQ(fit.ClientSizeFor(step.size), step.asks) << "step " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, OuterSizeFitSteps,
    testing::Values(
        Case{"no frame", {Frame({0, 0}, QSize(555, 371)), Resized({555, 371})}},
        Case{"a frame once the window shows",
             {Frame({0, 0}, QSize(555, 371)), Resized({555, 371}), Frame({2, 25}, QSize(553, 346)),
              Resized({553, 346})}},
        Case{"a frame that changes again",
             {Frame({0, 0}, QSize(555, 371)), Frame({2, 25}, QSize(553, 346)), Resized({553, 346}),
              Frame({10, 34}, QSize(545, 337))}},
        // A window manager may report the size it had before the one asked for.
        Case{"a late report of an earlier size",
             {Frame({0, 0}, QSize(555, 371)), Frame({2, 25}, QSize(553, 346)), Resized({555, 371}),
              Resized({553, 346}), Frame({10, 34}, QSize(545, 337))}},
        Case{"a user resize",
             {Frame({0, 0}, QSize(555, 371)), Frame({2, 25}, QSize(553, 346)), Resized({613, 401}),
              Frame({0, 19}, std::nullopt), Resized({553, 346}), Frame({2, 25}, std::nullopt)}},
        Case{"a user resize before any frame", {Resized({600, 400}), Frame({2, 25}, std::nullopt)}},
        Case{"a frame larger than the window", {Frame({600, 400}, QSize(1, 1))}},
        // What is inside the frame grows, and stays the program's.
        Case{"a display at 150 percent",
             {Frame({0, 0}, QSize(833, 557)), Resized({833, 557}), Frame({2, 25}, QSize(830, 519)),
              Resized({830, 519}), Frame({0, 19}, QSize(833, 528))},
             3,
             2}),
    CaseName());

} // namespace
