// The countdown of the Reading bar. It starts only when asked, can be paused and resumed, and writes to its attempt
// how much time is left and whether it ran out. Reaching zero does not end the attempt.
#pragma once

#include "practice/Attempt.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class ReadingClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The attempt the clock times.
    Q_PROPERTY(kobalin::Attempt* attempt READ attempt WRITE setAttempt NOTIFY attemptChanged)
    // The seconds allowed; setting it (the test screen does on every build) replaces the seconds left.
    Q_PROPERTY(int secondsAllowed READ secondsAllowed WRITE setSecondsAllowed NOTIFY secondsAllowedChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY secondsLeftChanged)
    Q_PROPERTY(bool started READ started NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)

public:
    explicit ReadingClock(QObject* parent = nullptr);
    ~ReadingClock() override;

    Attempt* attempt() const { return m_attempt; }
    void setAttempt(Attempt* attempt);
    int secondsAllowed() const { return m_secondsAllowed; }
    void setSecondsAllowed(int seconds);
    int secondsLeft() const { return m_secondsLeft; }
    QString clockText() const;
    bool started() const { return m_started; }
    bool running() const { return m_running; }

    // The start dialog's "เริ่มทำข้อสอบ": the clock is started and ticks every second.
    Q_INVOKABLE void start();
    // Stops the ticks; the seconds left stay.
    Q_INVOKABLE void pause();
    // Submitting: the clock stops and counts as never started.
    Q_INVOKABLE void stopForSubmit();
    // Closing the screen: the ticks stop.
    Q_INVOKABLE void stopForClose();

    // One second passing (the timer's tick; tests call it directly).
    void tick();

signals:
    void attemptChanged();
    void secondsAllowedChanged();
    void secondsLeftChanged();
    void stateChanged();

private:
    void cancelTimer();

    QPointer<Attempt> m_attempt;
    QPointer<QTimer> m_timer;
    int m_secondsAllowed = 0;
    int m_secondsLeft = 0;
    bool m_started = false;
    bool m_running = false;
};

} // namespace kobalin
