#pragma once

#include <QObject>

#include <chrono>

class QAbstractEventDispatcher;

// When the idle loop hands memory back. Processor time is the whole
// process's, the toolkit's X reader thread included.
struct TrimRule {
    // How long the loop is watched before it may count as quiet.
    std::chrono::milliseconds period{1000};
    std::chrono::milliseconds leastWorkSinceTrim{500};
    // This much processor time within a period means the loop is still busy.
    std::chrono::milliseconds busy{100};
};

// Input sent faster than the program handles it is read ahead into memory
// by the toolkit; once handled it is freed, but the C library keeps the
// pages, and a burst would leave the program that much bigger for good.
// After much work, once the event loop has gone quiet, this gives them back.
// It never wakes an idle loop more than once.
class IdleTrim : public QObject {
public:
    explicit IdleTrim(QAbstractEventDispatcher& loop, const TrimRule& rule = {});

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void AboutToBlock();
    void Watch();

    TrimRule rule_;
    std::chrono::nanoseconds trimmedAt_;
    std::chrono::nanoseconds watchedAt_{};
    int timer_ = 0;
    bool lookedLast_ = false;
};
