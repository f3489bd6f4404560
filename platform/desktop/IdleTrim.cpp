#include "platform/desktop/IdleTrim.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

#include <time.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace {

std::chrono::nanoseconds ProcessCpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void GiveBack() {
#if defined(__GLIBC__)
    // Every arena, the reader thread's too, and the free pages inside the
    // heap, not only those at its end.
    malloc_trim(0);
#endif
}

enum class Step { Sleep, LookAgain, Trim };

// What follows a period of watching, given the processor time since the last
// trim and within the period.
Step Next(const TrimRule& rule, std::chrono::nanoseconds sinceTrim,
          std::chrono::nanoseconds inPeriod) {
    if (sinceTrim < rule.leastWorkSinceTrim) {
        return Step::Sleep;
    }
    return inPeriod >= rule.busy ? Step::LookAgain : Step::Trim;
}

} // namespace

IdleTrim::IdleTrim(QAbstractEventDispatcher& loop, const TrimRule& rule)
    : rule_(rule), trimmedAt_(ProcessCpu()) {
    connect(&loop, &QAbstractEventDispatcher::aboutToBlock, this, &IdleTrim::AboutToBlock);
}

void IdleTrim::AboutToBlock() {
    // Right after a look the loop was woken by the look's own timer, not by
    // any work of the program's. Watching again then would wake an idle loop
    // once a period for good, so the next watch waits until something else
    // has woken the loop. A watch already running goes on.
    if (std::exchange(lookedLast_, false) || timer_ != 0) {
        return;
    }
    Watch();
}

void IdleTrim::Watch() {
    watchedAt_ = ProcessCpu();
    timer_ = startTimer(rule_.period, Qt::CoarseTimer);
}

void IdleTrim::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_) {
        QObject::timerEvent(event);
        return;
    }
    killTimer(std::exchange(timer_, 0));
    const std::chrono::nanoseconds now = ProcessCpu();
    switch (Next(rule_, now - trimmedAt_, now - watchedAt_)) {
    case Step::LookAgain:
        Watch();
        return;
    case Step::Trim:
        GiveBack();
        trimmedAt_ = ProcessCpu();
        break;
    case Step::Sleep:
        break;
    }
    lookedLast_ = true;
}
