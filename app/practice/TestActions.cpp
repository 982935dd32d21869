/*
 * Sets up the store's prepared attempt for a full test or for reading the answer key, and gives
 * the test screen the Reading clock's start and expected time. Each action calls prepareAttempt
 * first, so the prepared attempt is the current one before its fields change.
 */
#include "practice/TestActions.h"

#include "practice/Scoring.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"

namespace kobalin {

TestActions::TestActions(TestAndQuizProvider* store, QObject* parent) : QObject(parent), m_store(store) {}

TestActions* TestActions::create(QQmlEngine* engine, QJSEngine*) {
    return new TestActions(singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"));
}

void TestActions::startFullTest(bool resuming) {
    Attempt* attempt = m_store->prepareAttempt();
    // Restarting first clears the earlier attempt, so the settings below and the resumed sheet are
    // not overwritten.
    attempt->restart(TestStatus::newTest);
    attempt->setActionType(ActionType::test);
    attempt->setIsResuming(resuming);
    if (resuming) {
        // The sheet comes from the store's cachedTest, which ResumeRecord::read fills.
        attempt->setUserAnswers(m_store->cachedTest().answers());
        attempt->setUserScores(m_store->cachedTest().scores());
        attempt->setFlaggedQuestions(m_store->cachedTest().flags());
    }
}

void TestActions::readAnswerKey() {
    Attempt* attempt = m_store->prepareAttempt();
    attempt->setTestStatus(TestStatus::onlySeeAnswer);
    attempt->clearUserAnswer();
    attempt->setActionType(ActionType::test);
    attempt->setIsResuming(false);
}

int TestActions::readingStartSeconds(const Attempt* attempt) const {
    const TestCache record = m_store->cachedTest();
    // All four conditions must hold: a resume record "1200" gives 1200, while "abc" or an empty
    // title falls back to 4500.
    if (attempt && attempt->isResuming() && attempt->testPart() == TestPart::reading && !record.titleText().isEmpty() &&
        !record.timeRemainText().isEmpty()) {
        bool ok = false;
        const int seconds = record.timeRemainText().toInt(&ok);
        if (ok)
            return seconds;
    }
    return fullReadingSeconds;
}

void TestActions::prepareTestScreen(Attempt* attempt) {
    // The expected time is always the full 4500 seconds, shown "01:15:00", resumed or not.
    if (attempt)
        attempt->setExpectedTime(scoring::timeDurationToString(std::chrono::seconds(fullReadingSeconds)));
}

} // namespace kobalin
