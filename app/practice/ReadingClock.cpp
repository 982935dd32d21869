/*
 * Counts down the Reading time with a one-second QTimer that the clock owns and makes anew on each
 * start. Every tick lowers secondsLeft and writes the seconds left, the clock text and the on-time
 * status to the attempt. start, pause and both stops go through cancelTimer, so no more than one
 * timer ticks. started and running tell the bar which state to show.
 */
#include "practice/ReadingClock.h"

#include "practice/Scoring.h"

#include <chrono>

namespace kobalin {

ReadingClock::ReadingClock(QObject* parent) : QObject(parent) {}

ReadingClock::~ReadingClock() {
    cancelTimer();
}

void ReadingClock::setAttempt(Attempt* attempt) {
    if (m_attempt == attempt)
        return;
    m_attempt = attempt;
    emit attemptChanged();
}

// This replaces secondsLeft even while the clock is running.
void ReadingClock::setSecondsAllowed(int seconds) {
    m_secondsAllowed = seconds;
    m_secondsLeft = seconds;
    emit secondsAllowedChanged();
    emit secondsLeftChanged();
}

QString ReadingClock::clockText() const {
    return scoring::timeDurationToString(std::chrono::seconds(m_secondsLeft));
}

void ReadingClock::start() {
    // Cancelling first keeps a second start from leaving two timers ticking.
    cancelTimer();
    m_started = true;
    m_running = true;
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &ReadingClock::tick);
    timer->start();
    m_timer = timer;
    if (m_attempt)
        m_attempt->setReadingTimer(timer);
    emit stateChanged();
}

void ReadingClock::pause() {
    cancelTimer();
    m_running = false;
    emit stateChanged();
}

void ReadingClock::stopForSubmit() {
    if (!m_started)
        return;
    cancelTimer();
    m_running = false;
    m_started = false;
    emit stateChanged();
}

// Only the ticks end here: started and running keep their values and no signal is emitted.
void ReadingClock::stopForClose() {
    if (m_started)
        cancelTimer();
}

void ReadingClock::tick() {
    // Without an attempt a tick changes nothing, not even the seconds left.
    if (!m_attempt)
        return;
    // With 3 seconds allowed, three ticks bring the count to 0 with status yes, and the fourth
    // stops the timer and sets no; m_running stays true.
    if (m_secondsLeft < 1) {
        // Time is up: the ticks end and the attempt is marked late; the button keeps showing pause.
        cancelTimer();
        m_attempt->setOnTimeStatus(UserOnTimeReading::no);
        return;
    }
    --m_secondsLeft;
    m_attempt->setSecondsLeftText(QString::number(m_secondsLeft));
    m_attempt->setTimeUse(clockText());
    m_attempt->setOnTimeStatus(UserOnTimeReading::yes);
    emit secondsLeftChanged();
}

void ReadingClock::cancelTimer() {
    // m_timer is a QPointer, so once deleted it reads null and later calls skip this block.
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
}

} // namespace kobalin
