#include "platform/desktop/IdleTrim.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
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

// Memory the C library holds once freed, wherever it places the blocks: each
// freed block lies between two that stay, so none is at the heap's end, and
// free() gives nothing back. The blocks are below the least size the C
// library maps on its own, so they come from the heap.
class HeldMemory {
public:
    static constexpr std::size_t kBlock = 60 * 1024;
    static constexpr int kFreedBlocks = 512;
    static constexpr long kFreedKib = kFreedBlocks * static_cast<long>(kBlock) / 1024;

    HeldMemory() : blocks_(2 * kFreedBlocks + 1) {
        for (auto& block : blocks_) {
            block = std::make_unique<char[]>(kBlock);
        }
        for (std::size_t i = 1; i < blocks_.size(); i += 2) {
            blocks_[i].reset();
        }
    }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
};

// Keeps the process's processor busy while it lives.
class BusyProcessor {
public:
    BusyProcessor()
        : thread_([this] {
              while (!stop_.load(std::memory_order_relaxed)) {
              }
          }) {}
    ~BusyProcessor() {
        stop_ = true;
        thread_.join();
    }
    BusyProcessor(const BusyProcessor&) = delete;
    BusyProcessor& operator=(const BusyProcessor&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

TEST(IdleTrimTest, AnIdleLoopIsWokenOnceAndThenLeftAlone) {
    // Never worth a trim: each look ends in sleep.
    IdleTrim trim(Loop(), {.period = 10ms, .leastWorkSinceTrim = 1h, .busy = 1h});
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

TEST(IdleTrimTest, GivesTheFreedMemoryBackOnceTheLoopIsQuietNotWhileBusy) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator, not the C library's, holds what is freed";
#endif
    const long start = ResidentKib();
    const HeldMemory memory;
    const long held = ResidentKib();
    ASSERT_GT(held - start, 2 * HeldMemory::kFreedKib * 9 / 10)
        << "the C library gave the memory back itself";
    const auto givenBack = [&] { return held - ResidentKib() > HeldMemory::kFreedKib * 3 / 4; };

    constexpr std::chrono::milliseconds kPeriod = 100ms;
    const IdleTrim trim(Loop(), {.period = kPeriod, .leastWorkSinceTrim = 0ms, .busy = 10ms});
    QEventLoop events;
    QTimer look;
    {
        // Ten periods of a busy process: each look finds it busy.
        const BusyProcessor busy;
        QObject::connect(&look, &QTimer::timeout, &events, [&] {
            if (givenBack()) {
                events.exit(1);
            }
        });
        look.start(20ms);
        QTimer::singleShot(10 * kPeriod, &events, [&] { events.quit(); });
        EXPECT_EQ(events.exec(), 0) << "gave the memory back while the process was busy";
    }

    // Quiet from here on.
    look.disconnect();
    QObject::connect(&look, &QTimer::timeout, &events, [&] {
        if (givenBack()) {
            events.quit();
        }
    });
    QTimer::singleShot(20s, &events, [&] { events.exit(1); });
    EXPECT_EQ(events.exec(), 0) << "still holding " << ResidentKib() - start << " KiB of "
                                << held - start;
}
