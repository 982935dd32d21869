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
    m_store->setTestStatus(TestStatus::newTest);
    m_store->setOnTimeStatus(UserOnTimeReading::notTimer);
    m_store->setSecondsLeftText(QString());
    m_store->setTimeUse(QString());
    m_store->setExpectedTime(QString());
    m_store->clearUserAnswer();
    m_store->setActionType(ActionType::test);
    m_store->setIsResuming(resuming);
    if (resuming) {
        m_store->setUserAnswers(m_store->cachedTest().answers());
        m_store->setUserScores(m_store->cachedTest().scores());
    }
}

void TestActions::readAnswerKey() {
    m_store->setTestStatus(TestStatus::onlySeeAnswer);
    m_store->clearUserAnswer();
    m_store->setActionType(ActionType::test);
    m_store->setIsResuming(false);
}

int TestActions::readingStartSeconds() const {
    const TestCache record = m_store->cachedTest();
    if (m_store->isResuming() && m_store->testPart() == TestPart::reading && !record.titleText().isEmpty() &&
        !record.timeRemainText().isEmpty()) {
        bool ok = false;
        const int seconds = record.timeRemainText().toInt(&ok);
        if (ok)
            return seconds;
    }
    return fullReadingSeconds;
}

void TestActions::prepareTestScreen() {
    m_store->setExpectedTime(scoring::timeDurationToString(std::chrono::seconds(fullReadingSeconds)));
}

} // namespace kobalin
