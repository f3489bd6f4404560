#pragma once

#include "tests/acceptance/Child.h"
#include "tests/acceptance/ScreenReader.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Orca, the screen reader a blind user runs, on the buses of a ScreenReader:
// what it would speak is written to a file instead of a sound device, and
// read from there. It ends with this object, and also when the test process
// dies.
class Orca {
public:
    explicit Orca(const ScreenReader& reader);
    ~Orca();
    Orca(const Orca&) = delete;
    Orca& operator=(const Orca&) = delete;

    // False when Orca did not start speaking; Error() says why.
    bool Ready() const { return ready_; }
    const QString& Error() const { return error_; }

    // Everything spoken so far, one utterance an entry.
    QStringList Said() const;
    // Waits until an utterance from the `from`th on contains `phrase`, or
    // patience runs out; whether one did.
    bool WaitToSay(const QString& phrase, qsizetype from) const;
    // What was said from the `from`th utterance on, for a failure message.
    std::string Transcript(qsizetype from = 0) const;
    // Waits until Orca is on the object of that role and name as its focus,
    // said or not, or patience runs out; whether it is.
    bool WaitToBeOn(const QString& role, const QString& name) const;
    // What Orca is on, as "ROLE NAME", for a failure message.
    std::string On() const;

private:
    QTemporaryDir home_;
    QString spoken_;
    QString focus_;
    std::unique_ptr<Child> orca_;
    bool ready_ = false;
    QString error_;
};
