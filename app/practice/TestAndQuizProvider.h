// The application-wide store of the attempt in progress: a full practice test, a part quiz, a quiz built from a
// test, or a reading of answers. It holds the answer sheet, the kind, section and status of the attempt, the
// Reading clock texts, the Listening programme's player, the chosen test and the pager's page, and converts correct
// answers into TOEIC section scores.
//
// Every field notifies its own change for bindings. QML reads the fields and changes them only through the named
// operations below (the pager's page excepted); the practice rules in C++ (test actions, clock, programme,
// resume record, submission) use the setters. The store "announces a change" (screens that rebuild from it
// listen to `changed()`) only when a caller asks with notifyListeners(); recording an answer does not.
#pragma once

#include "content/ActualTestTitleDataModel.h"
#include "content/FinishQuizModel.h"
#include "content/TestPart.h"
#include "content/TitlePageDataModel.h"
#include "platform/AudioPlayer.h"
#include "practice/ActionType.h"
#include "practice/TestCache.h"
#include "practice/TestStatus.h"
#include "practice/UserOnTimeReading.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class TestAndQuizProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The answer sheet: answer entries {"title", "choiceIndex"} and score entries {"title", "score"}.
    Q_PROPERTY(QJsonArray userAnswers READ userAnswers NOTIFY userAnswersChanged)
    Q_PROPERTY(QJsonArray userScores READ userScores NOTIFY userScoresChanged)
    Q_PROPERTY(kobalin::actiontype::ActionType actionType READ actionType NOTIFY actionTypeChanged)
    // The running Reading clock, owned by whoever started it; null when no clock runs.
    Q_PROPERTY(QTimer* readingTimer READ readingTimer NOTIFY readingTimerChanged)
    Q_PROPERTY(kobalin::userontimereading::UserOnTimeReading onTimeStatus READ onTimeStatus NOTIFY onTimeStatusChanged)
    Q_PROPERTY(QString secondsLeftText READ secondsLeftText NOTIFY secondsLeftTextChanged)
    Q_PROPERTY(QString timeUse READ timeUse NOTIFY timeUseChanged)
    Q_PROPERTY(QString expectedTime READ expectedTime NOTIFY expectedTimeChanged)
    Q_PROPERTY(QString selectedQuizPart READ selectedQuizPart NOTIFY selectedQuizPartChanged)
    Q_PROPERTY(kobalin::testpart::TestPart testPart READ testPart NOTIFY testPartChanged)
    Q_PROPERTY(kobalin::teststatus::TestStatus testStatus READ testStatus NOTIFY testStatusChanged)
    // The Listening programme's player, created by the Listening bar (not owned by the store).
    Q_PROPERTY(kobalin::AudioPlayer* mainSoundPlayer READ mainSoundPlayer NOTIFY mainSoundPlayerChanged)
    Q_PROPERTY(bool mainSoundStarted READ mainSoundStarted NOTIFY mainSoundStartedChanged)
    // Last position the Listening programme reported, in milliseconds.
    Q_PROPERTY(qint64 audioPosition READ audioPosition NOTIFY audioPositionChanged)
    // Holds the one test chosen in the catalogue.
    Q_PROPERTY(QList<kobalin::ActualTestTitleDataModel> selectedTest READ selectedTest NOTIFY selectedTestChanged)
    Q_PROPERTY(QString quizFromTestId READ quizFromTestId NOTIFY quizFromTestIdChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY sectionNameChanged)
    // The question pager's page (the pager itself is a view; the result screen sets this back to 0).
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

    // The one test of selectedTest for QML (a test record), or undefined when none is chosen.
    Q_PROPERTY(QVariant chosenTest READ chosenTest NOTIFY selectedTestChanged)

    // Resume: the open attempt was started by the resume action.
    Q_PROPERTY(bool isResuming READ isResuming NOTIFY isResumingChanged)
    // The resume record last read; all fields absent until one is read.
    Q_PROPERTY(kobalin::TestCache cachedTest READ cachedTest NOTIFY cachedTestChanged)

    // The quiz part whose list was built last: its whole catalogue and its finished-quiz records.
    Q_PROPERTY(QList<kobalin::TitlePageDataModel> quizTitles READ quizTitles NOTIFY quizTitlesChanged)
    Q_PROPERTY(QList<kobalin::FinishQuizModel> finishedQuizzes READ finishedQuizzes NOTIFY finishedQuizzesChanged)

public:
    explicit TestAndQuizProvider(QObject* parent = nullptr);

    // Records the tap on the choice at `position` (counted from 0) of the question `label`: one answer entry
    // (position + 1) and one score entry (1 when position + 1 equals `correctChoiceIndex`, else 0), each
    // replacing any earlier entry of the label, both lists kept ordered by label; logs the answer list.
    Q_INVOKABLE void updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex, const QString& label);
    // Empties both lists.
    Q_INVOKABLE void clearUserAnswer();
    // The section choice: the test lists of "Reading" and "Listening" make their section the one in use; any
    // other name changes nothing.
    Q_INVOKABLE void chooseSection(const QString& name);
    // The scaled score of `scores` for the store's section: the Listening table when testPart is listening, the
    // Reading table otherwise. Each entry counts 1 or 0 (answersheet::scoresOf: any other score counts 0, logged).
    Q_INVOKABLE QString calculateScore(const QJsonArray& scores);
    // The number of correct answers in `scores`, read like calculateScore.
    Q_INVOKABLE int calculateTotalCorrect(const QJsonArray& scores);
    // The same over the store's own score list, for the result screens.
    Q_INVOKABLE QString sectionScore() { return calculateScore(m_userScores); }
    Q_INVOKABLE int totalCorrect() { return calculateTotalCorrect(m_userScores); }
    // Correct answers per TOEIC part of the section in use: [{correct, total, caption}].
    Q_INVOKABLE QVariantList partBreakdown() const;
    Q_INVOKABLE QString convertListeningScore(int correct) const;
    Q_INVOKABLE QString convertReadingScore(int correct) const;
    // HH:MM:SS of a duration in milliseconds.
    Q_INVOKABLE QString timeDurationToString(qint64 milliseconds) const;
    // Announces a change: emits changed().
    Q_INVOKABLE void notifyListeners();

    // Whether the answer list holds any answer.
    Q_INVOKABLE bool hasAnswers() const { return !m_userAnswers.isEmpty(); }
    // The pages (sections as the pager shows them) narrowed to the questions the answer list has wrong or
    // blank, and how many those are (wronganswers).
    Q_INVOKABLE QVariantList wrongOnlySections(const QVariantList& sections) const;
    Q_INVOKABLE int wrongAnswerCount(const QVariantList& sections) const;

    // Reading a past record on the question pages: its answers shown, nothing submitted, no resume; only the
    // answer list is filled (the score list stays empty).
    Q_INVOKABLE void reviewRecordAnswers(const QJsonArray& answers);
    // A past record's per-part scores: only the score list is filled (the answer list stays empty).
    Q_INVOKABLE void reviewRecordScores(const QJsonArray& scores);
    // Browsing the saved answers of quizzes (a part quiz's) or of tests.
    Q_INVOKABLE void browseSavedAnswers(bool quizzes);
    // A part of the saved answers: "Listening" and "Part 1"-"Part 4" are Listening, "Reading" and
    // "Part 5"-"Part 7" Reading; the name becomes the section name. Any other name changes nothing.
    Q_INVOKABLE void chooseSavedAnswerPart(const QString& name);
    // A saved answer is reviewed outside any chosen test.
    Q_INVOKABLE void clearSelectedTest();
    // The title a starred question is saved under: its label in a part quiz, otherwise the chosen test's
    // display title ("" when none is chosen).
    Q_INVOKABLE QString savedAnswerDisplayTitle(const QString& label) const;

    QJsonArray userAnswers() const { return m_userAnswers; }
    void setUserAnswers(const QJsonArray& value);
    QJsonArray userScores() const { return m_userScores; }
    void setUserScores(const QJsonArray& value);
    ActionType actionType() const { return m_actionType; }
    void setActionType(ActionType value);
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
    QString selectedQuizPart() const { return m_selectedQuizPart; }
    void setSelectedQuizPart(const QString& value);
    TestPart testPart() const { return m_testPart; }
    void setTestPart(TestPart value);
    TestStatus testStatus() const { return m_testStatus; }
    void setTestStatus(TestStatus value);
    AudioPlayer* mainSoundPlayer() const { return m_mainSoundPlayer; }
    void setMainSoundPlayer(AudioPlayer* value);
    bool mainSoundStarted() const { return m_mainSoundStarted; }
    void setMainSoundStarted(bool value);
    qint64 audioPosition() const { return m_audioPosition; }
    void setAudioPosition(qint64 value);
    QList<ActualTestTitleDataModel> selectedTest() const { return m_selectedTest; }
    void setSelectedTest(const QList<ActualTestTitleDataModel>& value);
    QString quizFromTestId() const { return m_quizFromTestId; }
    void setQuizFromTestId(const QString& value);
    QString sectionName() const { return m_sectionName; }
    void setSectionName(const QString& value);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int value);
    QVariant chosenTest() const;
    bool isResuming() const { return m_isResuming; }
    void setIsResuming(bool value);
    TestCache cachedTest() const { return m_cachedTest; }
    void setCachedTest(const TestCache& value);
    QList<TitlePageDataModel> quizTitles() const { return m_quizTitles; }
    void setQuizTitles(const QList<TitlePageDataModel>& value);
    QList<FinishQuizModel> finishedQuizzes() const { return m_finishedQuizzes; }
    void setFinishedQuizzes(const QList<FinishQuizModel>& value);

signals:
    void changed(); // the store announces a change

    void userAnswersChanged();
    void userScoresChanged();
    void actionTypeChanged();
    void readingTimerChanged();
    void onTimeStatusChanged();
    void secondsLeftTextChanged();
    void timeUseChanged();
    void expectedTimeChanged();
    void selectedQuizPartChanged();
    void testPartChanged();
    void testStatusChanged();
    void mainSoundPlayerChanged();
    void mainSoundStartedChanged();
    void audioPositionChanged();
    void selectedTestChanged();
    void quizFromTestIdChanged();
    void sectionNameChanged();
    void currentPageChanged();
    void isResumingChanged();
    void cachedTestChanged();
    void quizTitlesChanged();
    void finishedQuizzesChanged();

private:
    template <typename T> void assign(T& field, const T& value, void (TestAndQuizProvider::*changedSignal)());

    QJsonArray m_userAnswers;
    QJsonArray m_userScores;
    ActionType m_actionType = ActionType::notSelect;
    QPointer<QTimer> m_readingTimer;
    UserOnTimeReading m_onTimeStatus = UserOnTimeReading::notTimer;
    QString m_secondsLeftText;
    QString m_timeUse;
    QString m_expectedTime;
    QString m_selectedQuizPart;
    TestPart m_testPart = TestPart::notSelect;
    TestStatus m_testStatus = TestStatus::newTest;
    QPointer<AudioPlayer> m_mainSoundPlayer;
    bool m_mainSoundStarted = false;
    qint64 m_audioPosition = 0;
    QList<ActualTestTitleDataModel> m_selectedTest;
    QString m_quizFromTestId;
    QString m_sectionName;
    int m_currentPage = 0;
    bool m_isResuming = false;
    TestCache m_cachedTest;
    QList<TitlePageDataModel> m_quizTitles;
    QList<FinishQuizModel> m_finishedQuizzes;
};

} // namespace kobalin
