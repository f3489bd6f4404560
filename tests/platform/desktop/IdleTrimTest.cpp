#include "platform/desktop/IdleTrim.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

long ResidentKib() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return statm.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

QAbstractEventDispatcher& Loop() {
    return *QAbstractEventDispatcher::instance();
}

struct StepCase {
    std::chrono::milliseconds sinceTrim;
    std::chrono::milliseconds inPeriod;
    IdleTrim::Step step;
};

} // namespace

TEST(IdleTrimTest, TrimsOnlyAfterMuchWorkOnceAPeriodWasQuiet) {
    const TrimRule rule{.period = 1000ms, .worth = 500ms, .busy = 100ms};
    const std::vector<StepCase> cases = {
        {0ms, 0ms, IdleTrim::Step::Sleep},           {499ms, 0ms, IdleTrim::Step::Sleep},
        {499ms, 499ms, IdleTrim::Step::Sleep},       {500ms, 0ms, IdleTrim::Step::Trim},
        {5000ms, 99ms, IdleTrim::Step::Trim},        {5000ms, 100ms, IdleTrim::Step::LookAgain},
        {5000ms, 1000ms, IdleTrim::Step::LookAgain},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(IdleTrim::Next(rule, c.sinceTrim, c.inPeriod), c.step)
            << c.sinceTrim.count() << " ms since the last trim, " << c.inPeriod.count()
            << " ms in the period";
    }
}

TEST(IdleTrimTest, AnIdleLoopIsWokenOnceAndThenLeftAlone) {
    // Never worth a trim: each look ends in sleep.
    IdleTrim trim(Loop(), {.period = 10ms, .worth = 1h, .busy = 1h});
    QEventLoop events;
    bool watched = false;
    // Connected after the trim, this sees each pass as the trim left it.
    QObject::connect(&Loop(), &QAbstractEventDispatcher::aboutToBlock, &events, [&] {
        if (!Loop().registeredTimers(&trim).isEmpty()) {
            watched = true;
        } else if (watched) {
            events.quit();
        }
    });
    QTimer::singleShot(20s, &events, [&] { events.exit(1); });
    EXPECT_EQ(events.exec(), 0) << (watched ? "the trim keeps watching an idle loop"
                                            : "the trim never watched the loop");
}

TEST(IdleTrimTest, GivesTheFreedMemoryBackOnceTheLoopIsQuiet) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator, not the C library's, holds what is freed";
#endif
    // 62.5 MiB in blocks that come from the heap, freed below one that stays:
    // the C library keeps the pages.
    constexpr std::size_t kBlock = 1000;
    constexpr int kBlocks = 64 * 1024;
    constexpr long kFreedKib = kBlocks * static_cast<long>(kBlock) / 1024;
    const long start = ResidentKib();
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
    }
    const auto stays = std::make_unique<char[]>(kBlock);
    blocks.clear();
    blocks.shrink_to_fit();
    const long held = ResidentKib();
    ASSERT_GT(held - start, kFreedKib * 9 / 10) << "the C library gave the memory back itself";

    const IdleTrim trim(Loop(), {.period = 20ms, .worth = 0ms, .busy = 10ms});
    QEventLoop events;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &events, [&] {
        if (held - ResidentKib() > kFreedKib * 9 / 10) {
            events.quit();
        }
    });
    look.start(5ms);
    QTimer::singleShot(20s, &events, [&] { events.exit(1); });
    EXPECT_EQ(events.exec(), 0) << "still holding " << ResidentKib() - start << " KiB of "
                                << held - start;
}
