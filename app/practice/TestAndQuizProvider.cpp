/*
 * A QML-facing front for the current attempt: most members forward to attempt(), and the attempt's
 * change signals are re-emitted as the front's own, so bindings keep working when the attempt is
 * swapped. The front owns one prepared attempt for its whole life. startAttempt moves the prepared
 * setup into a new attempt owned by a screen, which stays current until it is destroyed; then the
 * prepared one is current again. Actions that set up a session call prepareAttempt first. The
 * front also holds the lists the screens read (selected test, cached resume record, quiz titles,
 * finished quizzes), each set through assign.
 */
#include "practice/TestAndQuizProvider.h"

#include "practice/Scoring.h"

#include <QQmlEngine>

#include <chrono>

namespace kobalin {

namespace {
// The current attempt's signals and the front's signals they become.
struct Relay {
    // A signal of Attempt, connected in setCurrent.
    void (Attempt::*from)();
    // The front's signal it is relayed to, and emitted once after each swap of attempts.
    void (TestAndQuizProvider::*to)();
};
constexpr Relay fieldRelays[] = {
    {&Attempt::userAnswersChanged, &TestAndQuizProvider::userAnswersChanged},
    {&Attempt::userScoresChanged, &TestAndQuizProvider::userScoresChanged},
    {&Attempt::actionTypeChanged, &TestAndQuizProvider::actionTypeChanged},
    {&Attempt::readingTimerChanged, &TestAndQuizProvider::readingTimerChanged},
    {&Attempt::onTimeStatusChanged, &TestAndQuizProvider::onTimeStatusChanged},
    {&Attempt::secondsLeftTextChanged, &TestAndQuizProvider::secondsLeftTextChanged},
    {&Attempt::timeUseChanged, &TestAndQuizProvider::timeUseChanged},
    {&Attempt::expectedTimeChanged, &TestAndQuizProvider::expectedTimeChanged},
    {&Attempt::selectedQuizPartChanged, &TestAndQuizProvider::selectedQuizPartChanged},
    {&Attempt::testPartChanged, &TestAndQuizProvider::testPartChanged},
    {&Attempt::testStatusChanged, &TestAndQuizProvider::testStatusChanged},
    {&Attempt::mainSoundPlayerChanged, &TestAndQuizProvider::mainSoundPlayerChanged},
    {&Attempt::mainSoundStartedChanged, &TestAndQuizProvider::mainSoundStartedChanged},
    {&Attempt::audioPositionChanged, &TestAndQuizProvider::audioPositionChanged},
    {&Attempt::quizFromTestIdChanged, &TestAndQuizProvider::quizFromTestIdChanged},
    {&Attempt::sectionNameChanged, &TestAndQuizProvider::sectionNameChanged},
    {&Attempt::currentPageChanged, &TestAndQuizProvider::currentPageChanged},
    {&Attempt::isResumingChanged, &TestAndQuizProvider::isResumingChanged},
};
} // namespace

// The prepared attempt is a child of the front and lives as long as it; m_current starts null, so
// setCurrent connects it.
TestAndQuizProvider::TestAndQuizProvider(QObject* parent) : QObject(parent), m_prepared(new Attempt(this)) {
    setCurrent(m_prepared);
}

// An equal value leaves the field alone and emits nothing, so repeated sets with the same list do
// not refresh bindings.
template <typename T>
void TestAndQuizProvider::assign(T& field, const T& value, void (TestAndQuizProvider::*changedSignal)()) {
    if (field == value)
        return;
    field = value;
    emit(this->*changedSignal)();
}

Attempt* TestAndQuizProvider::attempt() const {
    // When the current attempt is gone, calls fall back to the prepared one.
    return m_current ? m_current.get() : m_prepared;
}

Attempt* TestAndQuizProvider::prepareAttempt() {
    setCurrent(m_prepared);
    return m_prepared;
}

Attempt* TestAndQuizProvider::startAttempt(QObject* screen) {
    // The new attempt is a child of the screen, so it is destroyed with the screen.
    auto* started = new Attempt(screen);
    // The screen owns its attempt: the garbage collector must not take it while the screen lives.
    QQmlEngine::setObjectOwnership(started, QQmlEngine::CppOwnership);
    // It gets the prepared attempt's setup before becoming current, so the screen starts with the
    // section, status and sheet set up by the detail page.
    started->takeSetupOf(*m_prepared);
    setCurrent(started);
    return started;
}

void TestAndQuizProvider::setCurrent(Attempt* next) {
    // Setting the same attempt again makes no new connections and emits nothing.
    if (m_current == next)
        return;
    // The old attempt's relays are cut first, so its later signals no longer reach the front.
    for (const QMetaObject::Connection& relay : std::as_const(m_relays))
        disconnect(relay);
    m_relays.clear();
    m_current = next;
    for (const Relay& relay : fieldRelays)
        m_relays.append(connect(next, relay.from, this, relay.to));
    m_relays.append(connect(next, &Attempt::changed, this, &TestAndQuizProvider::changed));
    // A started attempt goes with its screen: the prepared attempt is then the current one again.
    if (next != m_prepared)
        m_relays.append(connect(next, &QObject::destroyed, this, [this] { setCurrent(m_prepared); }));
    // Every relayed signal fires after a swap, even where values are equal, so QML rereads each
    // property from the new attempt.
    emit attemptChanged();
    for (const Relay& relay : fieldRelays)
        emit(this->*relay.to)();
}

void TestAndQuizProvider::updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex,
                                               const QString& label) {
    attempt()->updateAnswerAndScore(position, correctChoiceIndex, label);
}

void TestAndQuizProvider::clearUserAnswer() {
    attempt()->clearUserAnswer();
}

void TestAndQuizProvider::chooseSection(const QString& name) {
    // Only the exact names "Reading" and "Listening" are accepted; any other name returns before
    // the prepared attempt is made current.
    TestPart part = TestPart::notSelect;
    if (name == QLatin1String("Reading"))
        part = TestPart::reading;
    else if (name == QLatin1String("Listening"))
        part = TestPart::listening;
    else
        return;
    Attempt* prepared = prepareAttempt();
    prepared->setTestPart(part);
    prepared->setSectionName(name);
}

QString TestAndQuizProvider::calculateScore(const QJsonArray& scores) const {
    return attempt()->calculateScore(scores);
}

int TestAndQuizProvider::calculateTotalCorrect(const QJsonArray& scores) const {
    // Static on Attempt, so it does not depend on which attempt is current.
    return Attempt::calculateTotalCorrect(scores);
}

QString TestAndQuizProvider::sectionScore() const {
    return attempt()->sectionScore();
}

int TestAndQuizProvider::totalCorrect() const {
    return attempt()->totalCorrect();
}

QVariantList TestAndQuizProvider::partBreakdown() const {
    return attempt()->partBreakdown();
}

QString TestAndQuizProvider::convertListeningScore(int correct) const {
    return scoring::convertListeningScore(correct);
}

QString TestAndQuizProvider::convertReadingScore(int correct) const {
    return scoring::convertReadingScore(correct);
}

QString TestAndQuizProvider::timeDurationToString(qint64 milliseconds) const {
    // QML passes milliseconds as qint64; 4500000 gives "01:15:00".
    return scoring::timeDurationToString(std::chrono::milliseconds(milliseconds));
}

void TestAndQuizProvider::notifyListeners() {
    attempt()->notifyListeners();
}

bool TestAndQuizProvider::hasAnswers() const {
    return attempt()->hasAnswers();
}

QVariantList TestAndQuizProvider::wrongOnlySections(const QVariantList& sections) const {
    return attempt()->wrongOnlySections(sections);
}

int TestAndQuizProvider::wrongAnswerCount(const QVariantList& sections) const {
    return attempt()->wrongAnswerCount(sections);
}

void TestAndQuizProvider::reviewRecordAnswers(const QJsonArray& answers) {
    Attempt* prepared = prepareAttempt();
    prepared->setTestStatus(TestStatus::onlySeeAnswer);
    prepared->setIsResuming(false);
    // Clearing before setting leaves the sheet holding only the recorded answers.
    prepared->clearUserAnswer();
    prepared->setUserAnswers(answers);
}

void TestAndQuizProvider::reviewRecordScores(const QJsonArray& scores) {
    Attempt* prepared = prepareAttempt();
    prepared->setTestStatus(TestStatus::onlySeeAnswer);
    prepared->clearUserAnswer();
    prepared->setUserScores(scores);
}

void TestAndQuizProvider::browseSavedAnswers(bool quizzes) {
    // The kind of saved answers being browsed is stored as the action type, which
    // savedAnswerDisplayTitle reads.
    prepareAttempt()->setActionType(quizzes ? ActionType::normalQuiz : ActionType::test);
}

void TestAndQuizProvider::chooseSavedAnswerPart(const QString& name) {
    // "Part 3" makes the prepared attempt a Listening one named "Part 3"; a name in neither list
    // changes nothing.
    static const QStringList listening{QStringLiteral("Listening"), QStringLiteral("Part 1"), QStringLiteral("Part 2"),
                                       QStringLiteral("Part 3"), QStringLiteral("Part 4")};
    static const QStringList reading{QStringLiteral("Reading"), QStringLiteral("Part 5"), QStringLiteral("Part 6"),
                                     QStringLiteral("Part 7")};
    TestPart part = TestPart::notSelect;
    if (listening.contains(name))
        part = TestPart::listening;
    else if (reading.contains(name))
        part = TestPart::reading;
    else
        return;
    Attempt* prepared = prepareAttempt();
    prepared->setTestPart(part);
    prepared->setSectionName(name);
}

void TestAndQuizProvider::clearSelectedTest() {
    setSelectedTest({});
}

QString TestAndQuizProvider::savedAnswerDisplayTitle(const QString& label) const {
    // A quiz shows the label it is given; a test shows the first selected test's display title, or
    // an empty string when none is selected.
    if (actionType() == ActionType::normalQuiz)
        return label;
    return m_selectedTest.isEmpty() ? QString() : m_selectedTest.first().displayTitle;
}

void TestAndQuizProvider::setSelectedTest(const QList<ActualTestTitleDataModel>& value) {
    assign(m_selectedTest, value, &TestAndQuizProvider::selectedTestChanged);
}
QVariant TestAndQuizProvider::chosenTest() const {
    // An invalid QVariant when no test is selected.
    return m_selectedTest.isEmpty() ? QVariant() : QVariant::fromValue(m_selectedTest.first());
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
