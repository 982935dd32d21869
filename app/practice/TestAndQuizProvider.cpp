#include "practice/TestAndQuizProvider.h"

#include "practice/PartBreakdown.h"

#include "content/AnswerSheet.h"
#include "core/Log.h"
#include "practice/Scoring.h"
#include "practice/WrongAnswers.h"

#include <chrono>

namespace kobalin {

TestAndQuizProvider::TestAndQuizProvider(QObject* parent) : QObject(parent) {}

template <typename T>
void TestAndQuizProvider::assign(T& field, const T& value, void (TestAndQuizProvider::*changedSignal)()) {
    if (field == value)
        return;
    field = value;
    emit(this->*changedSignal)();
}

void TestAndQuizProvider::updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex,
                                               const QString& label) {
    const int chosen = position + 1;
    const bool correct = correctChoiceIndex.isDouble() && correctChoiceIndex.toDouble() == chosen;
    answersheet::putEntry(m_userAnswers, answersheet::answerEntry(label, chosen));
    answersheet::putEntry(m_userScores, answersheet::scoreEntry(label, correct ? 1 : 0));
    emit userAnswersChanged();
    emit userScoresChanged();
    logLine(QString::fromUtf8(answersheet::listToJson(m_userAnswers)));
}

void TestAndQuizProvider::clearUserAnswer() {
    setUserAnswers({});
    setUserScores({});
}

void TestAndQuizProvider::chooseSection(const QString& name) {
    if (name == QLatin1String("Reading"))
        setTestPart(TestPart::reading);
    else if (name == QLatin1String("Listening"))
        setTestPart(TestPart::listening);
    else
        return;
    setSectionName(name);
}

QString TestAndQuizProvider::calculateScore(const QJsonArray& scores) {
    const int correct = answersheet::totalCorrect(scores);
    return m_testPart == TestPart::listening ? scoring::convertListeningScore(correct)
                                             : scoring::convertReadingScore(correct);
}

int TestAndQuizProvider::calculateTotalCorrect(const QJsonArray& scores) {
    return answersheet::totalCorrect(scores);
}

QVariantList TestAndQuizProvider::partBreakdown() const {
    QVariantList parts;
    for (const PartResult& part : kobalin::partBreakdown(m_userScores, m_testPart != TestPart::reading))
        parts.append(part.forQml());
    return parts;
}

QString TestAndQuizProvider::convertListeningScore(int correct) const {
    return scoring::convertListeningScore(correct);
}

QString TestAndQuizProvider::convertReadingScore(int correct) const {
    return scoring::convertReadingScore(correct);
}

QString TestAndQuizProvider::timeDurationToString(qint64 milliseconds) const {
    return scoring::timeDurationToString(std::chrono::milliseconds(milliseconds));
}

void TestAndQuizProvider::notifyListeners() {
    emit changed();
}

QVariantList TestAndQuizProvider::wrongOnlySections(const QVariantList& sections) const {
    return wronganswers::sections(sections, m_userAnswers);
}

int TestAndQuizProvider::wrongAnswerCount(const QVariantList& sections) const {
    return wronganswers::count(sections, m_userAnswers);
}

void TestAndQuizProvider::reviewRecordAnswers(const QJsonArray& answers) {
    setTestStatus(TestStatus::onlySeeAnswer);
    setIsResuming(false);
    clearUserAnswer();
    setUserAnswers(answers);
}

void TestAndQuizProvider::reviewRecordScores(const QJsonArray& scores) {
    setTestStatus(TestStatus::onlySeeAnswer);
    clearUserAnswer();
    setUserScores(scores);
}

void TestAndQuizProvider::browseSavedAnswers(bool quizzes) {
    setActionType(quizzes ? ActionType::normalQuiz : ActionType::test);
}

void TestAndQuizProvider::chooseSavedAnswerPart(const QString& name) {
    static const QStringList listening{QStringLiteral("Listening"), QStringLiteral("Part 1"), QStringLiteral("Part 2"),
                                       QStringLiteral("Part 3"), QStringLiteral("Part 4")};
    static const QStringList reading{QStringLiteral("Reading"), QStringLiteral("Part 5"), QStringLiteral("Part 6"),
                                     QStringLiteral("Part 7")};
    if (listening.contains(name))
        setTestPart(TestPart::listening);
    else if (reading.contains(name))
        setTestPart(TestPart::reading);
    else
        return;
    setSectionName(name);
}

void TestAndQuizProvider::clearSelectedTest() {
    setSelectedTest({});
}

QString TestAndQuizProvider::savedAnswerDisplayTitle(const QString& label) const {
    if (m_actionType == ActionType::normalQuiz)
        return label;
    return m_selectedTest.isEmpty() ? QString() : m_selectedTest.first().displayTitle;
}

void TestAndQuizProvider::setUserAnswers(const QJsonArray& value) {
    assign(m_userAnswers, value, &TestAndQuizProvider::userAnswersChanged);
}
void TestAndQuizProvider::setUserScores(const QJsonArray& value) {
    assign(m_userScores, value, &TestAndQuizProvider::userScoresChanged);
}
void TestAndQuizProvider::setActionType(ActionType value) {
    assign(m_actionType, value, &TestAndQuizProvider::actionTypeChanged);
}
void TestAndQuizProvider::setReadingTimer(QTimer* value) {
    if (m_readingTimer == value)
        return;
    if (m_readingTimer)
        disconnect(m_readingTimer, &QObject::destroyed, this, nullptr);
    m_readingTimer = value;
    // The clock that owns the timer deletes it when it stops: the field then reads null and says so.
    if (value)
        connect(value, &QObject::destroyed, this, &TestAndQuizProvider::readingTimerChanged);
    emit readingTimerChanged();
}
void TestAndQuizProvider::setOnTimeStatus(UserOnTimeReading value) {
    assign(m_onTimeStatus, value, &TestAndQuizProvider::onTimeStatusChanged);
}
void TestAndQuizProvider::setSecondsLeftText(const QString& value) {
    assign(m_secondsLeftText, value, &TestAndQuizProvider::secondsLeftTextChanged);
}
void TestAndQuizProvider::setTimeUse(const QString& value) {
    assign(m_timeUse, value, &TestAndQuizProvider::timeUseChanged);
}
void TestAndQuizProvider::setExpectedTime(const QString& value) {
    assign(m_expectedTime, value, &TestAndQuizProvider::expectedTimeChanged);
}
void TestAndQuizProvider::setSelectedQuizPart(const QString& value) {
    assign(m_selectedQuizPart, value, &TestAndQuizProvider::selectedQuizPartChanged);
}
void TestAndQuizProvider::setTestPart(TestPart value) {
    assign(m_testPart, value, &TestAndQuizProvider::testPartChanged);
}
void TestAndQuizProvider::setTestStatus(TestStatus value) {
    assign(m_testStatus, value, &TestAndQuizProvider::testStatusChanged);
}
void TestAndQuizProvider::setMainSoundPlayer(AudioPlayer* value) {
    if (m_mainSoundPlayer == value)
        return;
    m_mainSoundPlayer = value;
    emit mainSoundPlayerChanged();
}
void TestAndQuizProvider::setMainSoundStarted(bool value) {
    assign(m_mainSoundStarted, value, &TestAndQuizProvider::mainSoundStartedChanged);
}
void TestAndQuizProvider::setAudioPosition(qint64 value) {
    assign(m_audioPosition, value, &TestAndQuizProvider::audioPositionChanged);
}
void TestAndQuizProvider::setSelectedTest(const QList<ActualTestTitleDataModel>& value) {
    assign(m_selectedTest, value, &TestAndQuizProvider::selectedTestChanged);
}
void TestAndQuizProvider::setQuizFromTestId(const QString& value) {
    assign(m_quizFromTestId, value, &TestAndQuizProvider::quizFromTestIdChanged);
}
void TestAndQuizProvider::setSectionName(const QString& value) {
    assign(m_sectionName, value, &TestAndQuizProvider::sectionNameChanged);
}
void TestAndQuizProvider::setCurrentPage(int value) {
    assign(m_currentPage, value, &TestAndQuizProvider::currentPageChanged);
}
QVariant TestAndQuizProvider::chosenTest() const {
    return m_selectedTest.isEmpty() ? QVariant() : QVariant::fromValue(m_selectedTest.first());
}
void TestAndQuizProvider::setIsResuming(bool value) {
    assign(m_isResuming, value, &TestAndQuizProvider::isResumingChanged);
}
void TestAndQuizProvider::setCachedTest(const TestCache& value) {
    assign(m_cachedTest, value, &TestAndQuizProvider::cachedTestChanged);
}
void TestAndQuizProvider::setQuizTitles(const QList<TitlePageDataModel>& value) {
    assign(m_quizTitles, value, &TestAndQuizProvider::quizTitlesChanged);
}
void TestAndQuizProvider::setFinishedQuizzes(const QList<FinishQuizModel>& value) {
    assign(m_finishedQuizzes, value, &TestAndQuizProvider::finishedQuizzesChanged);
}

} // namespace kobalin
