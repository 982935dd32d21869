// One attempt: a full practice test, a part quiz, a quiz built from a test, or a reading of answers. It holds the
// answer sheet with the learner's flags, the kind, section and status of the attempt, its part or quiz title, the
// Reading clock texts, the Listening programme's player and the pager's page, and scores the sheet by its section.
//
// A screen that runs an attempt owns one (TestAndQuizProvider::startAttempt) and hands it to its pages, bars and
// result screen; the practice rules (test actions, clock, programme, resume record, submission) act on the attempt
// they are given. Every field notifies its own change for bindings; QML reads the fields and changes only the
// pager's page. The attempt "announces a change" (changed()) only when asked with notifyListeners(); recording an
// answer does not.
#pragma once

#include "content/TestPart.h"
#include "platform/AudioPlayer.h"
#include "practice/ActionType.h"
#include "practice/TestStatus.h"
#include "practice/UserOnTimeReading.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class Attempt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An attempt is started by TestAndQuizProvider.startAttempt(screen).")

    // The answer sheet: answer entries {"title", "choiceIndex"} and score entries {"title", "score"}.
    Q_PROPERTY(QJsonArray userAnswers READ userAnswers NOTIFY userAnswersChanged)
    Q_PROPERTY(QJsonArray userScores READ userScores NOTIFY userScoresChanged)
    // The labels of the questions the learner flagged as unsure ("ไม่แน่ใจ"), ordered as text.
    Q_PROPERTY(QStringList flaggedQuestions READ flaggedQuestions NOTIFY flaggedQuestionsChanged)
    Q_PROPERTY(kobalin::actiontype::ActionType actionType READ actionType NOTIFY actionTypeChanged)
    Q_PROPERTY(kobalin::testpart::TestPart testPart READ testPart NOTIFY testPartChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY sectionNameChanged)
    Q_PROPERTY(kobalin::teststatus::TestStatus testStatus READ testStatus NOTIFY testStatusChanged)
    // The attempt was started by the resume action.
    Q_PROPERTY(bool isResuming READ isResuming NOTIFY isResumingChanged)
    // The part a part quiz is filed under ("Part 1" … "Part 7"), and the title a quiz from a test is saved under.
    Q_PROPERTY(QString selectedQuizPart READ selectedQuizPart NOTIFY selectedQuizPartChanged)
    Q_PROPERTY(QString quizFromTestId READ quizFromTestId NOTIFY quizFromTestIdChanged)
    // The running Reading clock, owned by whoever started it; null when no clock runs.
    Q_PROPERTY(QTimer* readingTimer READ readingTimer NOTIFY readingTimerChanged)
    Q_PROPERTY(kobalin::userontimereading::UserOnTimeReading onTimeStatus READ onTimeStatus NOTIFY onTimeStatusChanged)
    Q_PROPERTY(QString secondsLeftText READ secondsLeftText NOTIFY secondsLeftTextChanged)
    Q_PROPERTY(QString timeUse READ timeUse NOTIFY timeUseChanged)
    Q_PROPERTY(QString expectedTime READ expectedTime NOTIFY expectedTimeChanged)
    // The Listening programme's player, created by the Listening bar (not owned by the attempt).
    Q_PROPERTY(kobalin::AudioPlayer* mainSoundPlayer READ mainSoundPlayer NOTIFY mainSoundPlayerChanged)
    Q_PROPERTY(bool mainSoundStarted READ mainSoundStarted NOTIFY mainSoundStartedChanged)
    // Last position the Listening programme reported, in milliseconds.
    Q_PROPERTY(qint64 audioPosition READ audioPosition NOTIFY audioPositionChanged)
    // The question pager's page (the pager itself is a view; the result screen sets this back to 0).
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

public:
    explicit Attempt(QObject* parent = nullptr);

    // A new attempt begun from `prepared`: its sheet, kind, section, status, part and clock texts. The clock's
    // timer, the player and the play position belong to the screen that ran `prepared` and are not taken.
    void takeSetupOf(const Attempt& prepared);

    // Records the tap on the choice at `position` (counted from 0) of the question `label`: one answer entry
    // (position + 1) and one score entry (1 when position + 1 equals `correctChoiceIndex`, else 0), each
    // replacing any earlier entry of the label, both lists kept ordered by label; logs the answer list.
    Q_INVOKABLE void updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex, const QString& label);
    // Empties both lists and the flags.
    Q_INVOKABLE void clearUserAnswer();
    // Flags the question `label`, or takes its flag away.
    Q_INVOKABLE void toggleFlag(const QString& label);
    Q_INVOKABLE bool isFlagged(const QString& label) const { return m_flaggedQuestions.contains(label); }
    // A new attempt of the same kind, section and part: the sheet emptied, the clock texts cleared, not resumed,
    // in `status`.
    void restart(TestStatus status);

    // The scaled score of `scores` for the attempt's section: the Listening table when testPart is listening,
    // the Reading table otherwise. Each entry counts 1 or 0 (answersheet::scoresOf: any other score counts 0,
    // logged).
    Q_INVOKABLE QString calculateScore(const QJsonArray& scores) const;
    // The number of correct answers in `scores`, read like calculateScore.
    Q_INVOKABLE static int calculateTotalCorrect(const QJsonArray& scores);
    // The same over the attempt's own score list, for the result screens.
    Q_INVOKABLE QString sectionScore() const { return calculateScore(m_userScores); }
    Q_INVOKABLE int totalCorrect() const { return calculateTotalCorrect(m_userScores); }
    // Correct answers per TOEIC part of the attempt's section: [{correct, total, caption}].
    Q_INVOKABLE QVariantList partBreakdown() const;
    // Whether the answer list holds any answer.
    Q_INVOKABLE bool hasAnswers() const { return !m_userAnswers.isEmpty(); }
    // The pages (sections as the pager shows them) narrowed to the questions the answer list has wrong or
    // blank, and how many those are (questionpages).
    Q_INVOKABLE QVariantList wrongOnlySections(const QVariantList& sections) const;
    Q_INVOKABLE int wrongAnswerCount(const QVariantList& sections) const;
    // The pages narrowed to the flagged questions, and how many questions of the pages are flagged or blank.
    Q_INVOKABLE QVariantList flaggedOnlySections(const QVariantList& sections) const;
    Q_INVOKABLE int flaggedCount(const QVariantList& sections) const;
    Q_INVOKABLE int blankCount(const QVariantList& sections) const;
    // The question map's cells for the pages as they stand now (questionpages::mapCells).
    Q_INVOKABLE QVariantList questionMap(const QVariantList& sections) const;
    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    QJsonArray userAnswers() const { return m_userAnswers; }
    void setUserAnswers(const QJsonArray& value);
    QJsonArray userScores() const { return m_userScores; }
    void setUserScores(const QJsonArray& value);
    QStringList flaggedQuestions() const { return m_flaggedQuestions; }
    // Keeps each label once, ordered as text.
    void setFlaggedQuestions(const QStringList& value);
    ActionType actionType() const { return m_actionType; }
    void setActionType(ActionType value);
    TestPart testPart() const { return m_testPart; }
    void setTestPart(TestPart value);
    QString sectionName() const { return m_sectionName; }
    void setSectionName(const QString& value);
    TestStatus testStatus() const { return m_testStatus; }
    void setTestStatus(TestStatus value);
    bool isResuming() const { return m_isResuming; }
    void setIsResuming(bool value);
    QString selectedQuizPart() const { return m_selectedQuizPart; }
    void setSelectedQuizPart(const QString& value);
    QString quizFromTestId() const { return m_quizFromTestId; }
    void setQuizFromTestId(const QString& value);
    QTimer* readingTimer() const { return m_readingTimer; }
    void setReadingTimer(QTimer* value);
    UserOnTimeReading onTimeStatus() const { return m_onTimeStatus; }
    void setOnTimeStatus(UserOnTimeReading value);
    QString secondsLeftText() const { return m_secondsLeftText; }
    void setSecondsLeftText(const QString& value);
    QString timeUse() const { return m_timeUse; }
    void setTimeUse(const QString& value);
    QString expectedTime() const { return m_expectedTime; }
    void setExpectedTime(const QString& value);
    AudioPlayer* mainSoundPlayer() const { return m_mainSoundPlayer; }
    void setMainSoundPlayer(AudioPlayer* value);
    bool mainSoundStarted() const { return m_mainSoundStarted; }
    void setMainSoundStarted(bool value);
    qint64 audioPosition() const { return m_audioPosition; }
    void setAudioPosition(qint64 value);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int value);

signals:
    void changed(); // the attempt announces a change

    void userAnswersChanged();
    void userScoresChanged();
    void flaggedQuestionsChanged();
    void actionTypeChanged();
    void testPartChanged();
    void sectionNameChanged();
    void testStatusChanged();
    void isResumingChanged();
    void selectedQuizPartChanged();
    void quizFromTestIdChanged();
    void readingTimerChanged();
    void onTimeStatusChanged();
    void secondsLeftTextChanged();
    void timeUseChanged();
    void expectedTimeChanged();
    void mainSoundPlayerChanged();
    void mainSoundStartedChanged();
    void audioPositionChanged();
    void currentPageChanged();

private:
    template <typename T> void assign(T& field, const T& value, void (Attempt::*changedSignal)());

    QJsonArray m_userAnswers;
    QJsonArray m_userScores;
    QStringList m_flaggedQuestions;
    ActionType m_actionType = ActionType::notSelect;
    TestPart m_testPart = TestPart::notSelect;
    QString m_sectionName;
    TestStatus m_testStatus = TestStatus::newTest;
    bool m_isResuming = false;
    QString m_selectedQuizPart;
    QString m_quizFromTestId;
    QPointer<QTimer> m_readingTimer;
    UserOnTimeReading m_onTimeStatus = UserOnTimeReading::notTimer;
    QString m_secondsLeftText;
    QString m_timeUse;
    QString m_expectedTime;
    QPointer<AudioPlayer> m_mainSoundPlayer;
    bool m_mainSoundStarted = false;
    qint64 m_audioPosition = 0;
    int m_currentPage = 0;
};

} // namespace kobalin
