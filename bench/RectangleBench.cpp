#include "platform/graphics/Bitmap.h"

#include <benchmark/benchmark.h>

namespace {

// One rectangle of the given size on the picture's 215 x 151 bitmap.
void BM_Rectangle(benchmark::State& state) {
    TBitmap bitmap(215, 151);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        canvas.Rectangle(0, 0, width, height);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}
BENCHMARK(BM_Rectangle)->Args({30, 40})->Args({215, 151})->Args({65535, 65535});

} // namespace
