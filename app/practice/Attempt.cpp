/*
 * Implements the attempt's state. Every setter goes through assign, which writes a field and emits
 * its own signal only when the value differs, so takeSetupOf and restart notify just the fields
 * that really change. Recording an answer edits the two sheet lists in place and signals both.
 * Scoring, the part breakdown and the page filters hand the current lists to answersheet, scoring,
 * partBreakdown and questionpages.
 */
#include "practice/Attempt.h"

#include "content/AnswerSheet.h"
#include "core/Log.h"
#include "practice/PartBreakdown.h"
#include "practice/QuestionPages.h"
#include "practice/Scoring.h"

namespace kobalin {

Attempt::Attempt(QObject* parent) : QObject(parent) {}

// Comparing first keeps bindings from re-running on writes that change nothing; the signal is
// passed as a member pointer so one helper serves every plain field.
template <typename T> void Attempt::assign(T& field, const T& value, void (Attempt::*changedSignal)()) {
    if (field == value)
        return;
    field = value;
    emit(this->*changedSignal)();
}

// Goes through the setters rather than the fields, so each differing field emits its own change;
// the timer, player, position and page are left untouched.
void Attempt::takeSetupOf(const Attempt& prepared) {
    setUserAnswers(prepared.m_userAnswers);
    setUserScores(prepared.m_userScores);
    setFlaggedQuestions(prepared.m_flaggedQuestions);
    setActionType(prepared.m_actionType);
    setTestPart(prepared.m_testPart);
    setSectionName(prepared.m_sectionName);
    setTestStatus(prepared.m_testStatus);
    setIsResuming(prepared.m_isResuming);
    setSelectedQuizPart(prepared.m_selectedQuizPart);
    setQuizFromTestId(prepared.m_quizFromTestId);
    setOnTimeStatus(prepared.m_onTimeStatus);
    setSecondsLeftText(prepared.m_secondsLeftText);
    setTimeUse(prepared.m_timeUse);
    setExpectedTime(prepared.m_expectedTime);
}

void Attempt::updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex, const QString& label) {
    const int chosen = position + 1;
    // Example: position 2 gives chosen 3, scoring 1 when correctChoiceIndex is the number 3; a
    // non-numeric index (text, null, undefined) always scores 0.
    const bool correct = correctChoiceIndex.isDouble() && correctChoiceIndex.toDouble() == chosen;
    answersheet::putEntry(m_userAnswers, answersheet::answerEntry(label, chosen));
    answersheet::putEntry(m_userScores, answersheet::scoreEntry(label, correct ? 1 : 0));
    // putEntry edits the lists directly, bypassing assign, so both signals fire even when the same
    // choice is tapped twice.
    emit userAnswersChanged();
    emit userScoresChanged();
    logLine(QString::fromUtf8(answersheet::listToJson(m_userAnswers)));
}

void Attempt::clearUserAnswer() {
    setUserAnswers({});
    setUserScores({});
    setFlaggedQuestions({});
}

void Attempt::toggleFlag(const QString& label) {
    QStringList flags = m_flaggedQuestions;
    // removeAll returns how many copies it dropped; zero means the label was not flagged, so it is
    // appended, and the setter then sorts it into place.
    if (!flags.removeAll(label))
        flags.append(label);
    setFlaggedQuestions(flags);
}

void Attempt::restart(TestStatus status) {
    setTestStatus(status);
    setIsResuming(false);
    setOnTimeStatus(UserOnTimeReading::notTimer);
    setSecondsLeftText(QString());
    setTimeUse(QString());
    setExpectedTime(QString());
    clearUserAnswer();
}

QString Attempt::calculateScore(const QJsonArray& scores) const {
    const int correct = answersheet::totalCorrect(scores);
    // Any part other than listening, notSelect included, is scaled with the Reading table.
    return m_testPart == TestPart::listening ? scoring::convertListeningScore(correct)
                                             : scoring::convertReadingScore(correct);
}

int Attempt::calculateTotalCorrect(const QJsonArray& scores) {
    return answersheet::totalCorrect(scores);
}

QVariantList Attempt::partBreakdown() const {
    QVariantList parts;
    // The flag is true for every part except reading, so a notSelect attempt is broken down like a
    // listening one.
    for (const PartResult& part : kobalin::partBreakdown(m_userScores, m_testPart != TestPart::reading))
        parts.append(part.forQml());
    return parts;
}

QVariantList Attempt::wrongOnlySections(const QVariantList& sections) const {
    return questionpages::wrongOnly(sections, m_userAnswers);
}

int Attempt::wrongAnswerCount(const QVariantList& sections) const {
    return questionpages::wrongCount(sections, m_userAnswers);
}

QVariantList Attempt::flaggedOnlySections(const QVariantList& sections) const {
    return questionpages::flaggedOnly(sections, m_flaggedQuestions);
}

int Attempt::flaggedCount(const QVariantList& sections) const {
    return questionpages::flaggedCount(sections, m_flaggedQuestions);
}

int Attempt::blankCount(const QVariantList& sections) const {
    return questionpages::blankCount(sections, m_userAnswers);
}

QVariantList Attempt::questionMap(const QVariantList& sections) const {
    return questionpages::mapCells(sections, m_userAnswers, m_flaggedQuestions);
}

void Attempt::notifyListeners() {
    emit changed();
}

void Attempt::setUserAnswers(const QJsonArray& value) {
    assign(m_userAnswers, value, &Attempt::userAnswersChanged);
}
void Attempt::setUserScores(const QJsonArray& value) {
    assign(m_userScores, value, &Attempt::userScoresChanged);
}
void Attempt::setFlaggedQuestions(const QStringList& value) {
    // Example: {"Q3", "Q1", "Q3"} becomes {"Q1", "Q3"}; normalising before assign means the same
    // set in another order emits nothing.
    QStringList flags = value;
    flags.removeDuplicates();
    flags.sort();
    assign(m_flaggedQuestions, flags, &Attempt::flaggedQuestionsChanged);
}
void Attempt::setActionType(ActionType value) {
    assign(m_actionType, value, &Attempt::actionTypeChanged);
}
void Attempt::setTestPart(TestPart value) {
    assign(m_testPart, value, &Attempt::testPartChanged);
}
void Attempt::setSectionName(const QString& value) {
    assign(m_sectionName, value, &Attempt::sectionNameChanged);
}
void Attempt::setTestStatus(TestStatus value) {
    assign(m_testStatus, value, &Attempt::testStatusChanged);
}
void Attempt::setIsResuming(bool value) {
    assign(m_isResuming, value, &Attempt::isResumingChanged);
}
void Attempt::setSelectedQuizPart(const QString& value) {
    assign(m_selectedQuizPart, value, &Attempt::selectedQuizPartChanged);
}
void Attempt::setQuizFromTestId(const QString& value) {
    assign(m_quizFromTestId, value, &Attempt::quizFromTestIdChanged);
}
void Attempt::setReadingTimer(QTimer* value) {
    if (m_readingTimer == value)
        return;
    // Drops this attempt's link to the replaced timer's destroyed signal, so deleting that timer
    // later no longer emits readingTimerChanged here.
    if (m_readingTimer)
        disconnect(m_readingTimer, &QObject::destroyed, this, nullptr);
    m_readingTimer = value;
    // The clock that owns the timer deletes it when it stops: the field then reads null and says so.
    if (value)
        connect(value, &QObject::destroyed, this, &Attempt::readingTimerChanged);
    emit readingTimerChanged();
}
void Attempt::setOnTimeStatus(UserOnTimeReading value) {
    assign(m_onTimeStatus, value, &Attempt::onTimeStatusChanged);
}
void Attempt::setSecondsLeftText(const QString& value) {
    assign(m_secondsLeftText, value, &Attempt::secondsLeftTextChanged);
}
void Attempt::setTimeUse(const QString& value) {
    assign(m_timeUse, value, &Attempt::timeUseChanged);
}
void Attempt::setExpectedTime(const QString& value) {
    assign(m_expectedTime, value, &Attempt::expectedTimeChanged);
}
void Attempt::setMainSoundPlayer(AudioPlayer* value) {
    // Compared by hand because m_mainSoundPlayer is a QPointer, not the value's type; the player's
    // destruction is not signalled, and the QPointer simply reads null.
    if (m_mainSoundPlayer == value)
        return;
    m_mainSoundPlayer = value;
    emit mainSoundPlayerChanged();
}
void Attempt::setMainSoundStarted(bool value) {
    assign(m_mainSoundStarted, value, &Attempt::mainSoundStartedChanged);
}
void Attempt::setAudioPosition(qint64 value) {
    assign(m_audioPosition, value, &Attempt::audioPositionChanged);
}
void Attempt::setCurrentPage(int value) {
    assign(m_currentPage, value, &Attempt::currentPageChanged);
}

} // namespace kobalin
