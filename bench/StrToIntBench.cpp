/*
 * Times StrToInt on short numbers, on a short text it rejects and on a mebibyte of digits, with
 * the inputs built before the timed loops.
 */
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrToInt.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_StrToIntShort(benchmark::State& state) {
    const std::string texts[] = {"10", "  -2147483647", "$FFFFFFFF", "65535"};
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(StrToInt(text));
        }
    }
    // The 4 is the length of texts and must change with it, or the item rate comes out wrong.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_StrToIntShort);

void BM_StrToIntRejectedShort(benchmark::State& state) {
    const std::string text = "12a";
    for (auto _ : state) {
        try {
            StrToInt(text);
        } catch (const EConvertError& e) {
            // The time of a pass covers the throw, the catch and fetching the message.
            benchmark::DoNotOptimize(e.Message().data());
        }
    }
}
BENCHMARK(BM_StrToIntRejectedShort);

// A pasted megabyte of digits: rejected, and its message too long to quote.
void BM_StrToIntOneMebibyte(benchmark::State& state) {
    const std::string text(1 << 20, '7');
    for (auto _ : state) {
        try {
            StrToInt(text);
        } catch (const EConvertError& e) {
            benchmark::DoNotOptimize(e.Message().data());
        }
    }
    // Each pass counts as 1,048,576 bytes, the whole text, even when it ends in a rejection.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StrToIntOneMebibyte);

} // namespace
