#include "study/Fsrs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

namespace kobalin::fsrs {

namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// The published FSRS-6 default weights w0-w20.
constexpr std::array<double, 21> w{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double desiredRetention = 0.9;
constexpr int maximumIntervalDays = 36500;
constexpr double minimumStability = 0.001;
constexpr double minimumDifficulty = 1.0;
constexpr double maximumDifficulty = 10.0;
constexpr std::array<seconds, 2> learningSteps{minutes(1), minutes(10)};
constexpr std::array<seconds, 1> relearningSteps{minutes(10)};
constexpr qint64 dayMs = 24 * 60 * 60 * 1000;

double decay() {
    return -w[20];
}

// Chosen so that the forgetting curve passes through 90 % when t = S.
double curveFactor() {
    return std::pow(0.9, 1.0 / decay()) - 1.0;
}

double gradeValue(Grade grade) {
    return static_cast<double>(static_cast<int>(grade));
}

double keptStability(double stability) {
    return std::max(stability, minimumStability);
}

double keptDifficulty(double difficulty) {
    return std::clamp(difficulty, minimumDifficulty, maximumDifficulty);
}

double initialStability(Grade grade) {
    return keptStability(w[static_cast<int>(grade) - 1]);
}

double initialDifficulty(Grade grade) {
    return w[4] - std::exp(w[5] * (gradeValue(grade) - 1.0)) + 1.0;
}

// The step towards 10 shrinks as the difficulty nears it, then the result reverts a little to the difficulty of a
// first "easy".
double nextDifficulty(double difficulty, Grade grade) {
    const double change = -w[6] * (gradeValue(grade) - 3.0);
    const double damped = difficulty + change * (10.0 - difficulty) / 9.0;
    return keptDifficulty(w[7] * initialDifficulty(Grade::easy) + (1.0 - w[7]) * damped);
}

double forgettingCurve(qint64 elapsedDays, double stability) {
    return std::pow(1.0 + curveFactor() * static_cast<double>(elapsedDays) / stability, decay());
}

double recalledStability(double difficulty, double stability, double recall, Grade grade) {
    const double hardPenalty = grade == Grade::hard ? w[15] : 1.0;
    const double easyBonus = grade == Grade::easy ? w[16] : 1.0;
    const double growth = std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                          (std::exp(w[10] * (1.0 - recall)) - 1.0) * hardPenalty * easyBonus;
    return stability * (1.0 + growth);
}

double forgottenStability(double difficulty, double stability, double recall) {
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1.0, w[13]) - 1.0) *
                            std::exp(w[14] * (1.0 - recall));
    const double shortTermCap = stability / std::exp(w[17] * w[18]);
    return std::min(longTerm, shortTermCap);
}

double sameDayStability(double stability, Grade grade) {
    double growth = std::exp(w[17] * (gradeValue(grade) - 3.0 + w[18])) * std::pow(stability, -w[19]);
    if (grade == Grade::good || grade == Grade::easy)
        growth = std::max(growth, 1.0);
    return stability * growth;
}

qint64 intervalDays(double stability) {
    const double days = stability / curveFactor() * (std::pow(desiredRetention, 1.0 / decay()) - 1.0);
    return std::clamp<qint64>(std::llround(days), 1, maximumIntervalDays);
}

// Whole days from the last review to `at`; a moment before the last review counts as the same day.
qint64 elapsedDays(const CardSchedule& card, const QDateTime& at) {
    return std::max<qint64>(card.lastReview.msecsTo(at), 0) / dayMs;
}

void updateMemory(CardSchedule& card, Grade grade, const QDateTime& at) {
    if (card.state == CardState::newCard) {
        card.stability = initialStability(grade);
        card.difficulty = keptDifficulty(initialDifficulty(grade));
        return;
    }
    const qint64 days = elapsedDays(card, at);
    if (days < 1) {
        card.stability = keptStability(sameDayStability(card.stability, grade));
    } else {
        const double recall = forgettingCurve(days, card.stability);
        card.stability =
            keptStability(grade == Grade::again ? forgottenStability(card.difficulty, card.stability, recall)
                                                : recalledStability(card.difficulty, card.stability, recall, grade));
    }
    card.difficulty = nextDifficulty(card.difficulty, grade);
}

void dueAfter(CardSchedule& card, const QDateTime& at, milliseconds wait) {
    card.due = at.addMSecs(wait.count());
}

void scheduleInDays(CardSchedule& card, const QDateTime& at) {
    card.state = CardState::review;
    card.step = 0;
    card.due = at.addMSecs(intervalDays(card.stability) * dayMs);
}

// "Hard" on the first step waits halfway to the second step (half as long again when there is only one); on a
// later step it repeats that step.
milliseconds hardWait(std::span<const seconds> steps, int step) {
    if (step > 0)
        return steps[static_cast<std::size_t>(step)];
    if (steps.size() >= 2)
        return (steps[0] + steps[1]) / 2;
    return steps[0] * 3 / 2;
}

// A card on short steps: "again" starts them over, "hard" stays on its step, "good" goes to the next step or,
// after the last one, into review; "easy" goes straight into review. A step number beyond the steps (a card
// stored by a scheduler with more steps) counts as past the last one.
void moveOnSteps(CardSchedule& card, Grade grade, std::span<const seconds> steps, const QDateTime& at) {
    const bool pastLastStep = static_cast<std::size_t>(card.step) >= steps.size();
    if (grade == Grade::again) {
        card.step = 0;
        dueAfter(card, at, steps[0]);
    } else if (grade == Grade::easy || pastLastStep) {
        scheduleInDays(card, at);
    } else if (grade == Grade::hard) {
        dueAfter(card, at, hardWait(steps, card.step));
    } else if (static_cast<std::size_t>(card.step) + 1 < steps.size()) {
        ++card.step;
        dueAfter(card, at, steps[static_cast<std::size_t>(card.step)]);
    } else {
        scheduleInDays(card, at);
    }
}

void moveInReview(CardSchedule& card, Grade grade, const QDateTime& at) {
    if (grade != Grade::again) {
        scheduleInDays(card, at);
        return;
    }
    card.state = CardState::relearning;
    card.step = 0;
    dueAfter(card, at, relearningSteps[0]);
}

} // namespace

CardSchedule newCard(const QDateTime& at) {
    CardSchedule card;
    card.due = at.toUTC();
    return card;
}

CardSchedule grade(const CardSchedule& card, Grade grade, const QDateTime& at) {
    const QDateTime moment = at.toUTC();
    CardSchedule next = card;
    next.step = std::max(card.step, 0);
    updateMemory(next, grade, moment);
    switch (card.state) {
    case CardState::newCard:
        next.state = CardState::learning;
        next.step = 0;
        moveOnSteps(next, grade, learningSteps, moment);
        break;
    case CardState::learning:
        moveOnSteps(next, grade, learningSteps, moment);
        break;
    case CardState::relearning:
        moveOnSteps(next, grade, relearningSteps, moment);
        break;
    case CardState::review:
        moveInReview(next, grade, moment);
        break;
    }
    next.lastReview = moment;
    return next;
}

double retrievability(const CardSchedule& card, const QDateTime& at) {
    if (card.state == CardState::newCard || !card.lastReview.isValid())
        return 0.0;
    return forgettingCurve(elapsedDays(card, at.toUTC()), card.stability);
}

} // namespace kobalin::fsrs
