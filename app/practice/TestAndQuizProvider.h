// The application-wide front of the attempts: what the documented screens read as "the current attempt", and
// what is chosen outside any attempt (the chosen test, the resume record last read, the quiz lists of a part).
//
// The openers of a test or quiz screen (test actions, quiz actions, the records and saved-answer screens) set up
// the prepared attempt; the screen that runs it then starts its own Attempt from it (startAttempt) and hands that
// down to its pages, bars and result screen, so an attempt is written only through the object its screen owns.
// The current attempt is the one last started or prepared; it falls back to the prepared one when its screen
// goes. The attempt fields below read the current attempt and notify its changes; changed() relays the current
// attempt's announcements.
#pragma once

#include "content/ActualTestTitleDataModel.h"
#include "content/FinishQuizModel.h"
#include "content/TestPart.h"
#include "content/TitlePageDataModel.h"
#include "platform/AudioPlayer.h"
#include "practice/ActionType.h"
#include "practice/Attempt.h"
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

    // The current attempt: the one a running screen started, else the prepared one.
    Q_PROPERTY(kobalin::Attempt* attempt READ attempt NOTIFY attemptChanged)

    // The current attempt's fields (see Attempt). The answer sheet: answer entries {"title", "choiceIndex"} and score
    // entries {"title", "score"}.
    Q_PROPERTY(QJsonArray userAnswers READ userAnswers NOTIFY userAnswersChanged)
    Q_PROPERTY(QJsonArray userScores READ userScores NOTIFY userScoresChanged)
    Q_PROPERTY(kobalin::actiontype::ActionType actionType READ actionType NOTIFY actionTypeChanged)
    Q_PROPERTY(QTimer* readingTimer READ readingTimer NOTIFY readingTimerChanged)
    Q_PROPERTY(kobalin::userontimereading::UserOnTimeReading onTimeStatus READ onTimeStatus NOTIFY onTimeStatusChanged)
    Q_PROPERTY(QString secondsLeftText READ secondsLeftText NOTIFY secondsLeftTextChanged)
    Q_PROPERTY(QString timeUse READ timeUse NOTIFY timeUseChanged)
    Q_PROPERTY(QString expectedTime READ expectedTime NOTIFY expectedTimeChanged)
    Q_PROPERTY(QString selectedQuizPart READ selectedQuizPart NOTIFY selectedQuizPartChanged)
    Q_PROPERTY(kobalin::testpart::TestPart testPart READ testPart NOTIFY testPartChanged)
    Q_PROPERTY(kobalin::teststatus::TestStatus testStatus READ testStatus NOTIFY testStatusChanged)
    Q_PROPERTY(kobalin::AudioPlayer* mainSoundPlayer READ mainSoundPlayer NOTIFY mainSoundPlayerChanged)
    Q_PROPERTY(bool mainSoundStarted READ mainSoundStarted NOTIFY mainSoundStartedChanged)
    Q_PROPERTY(qint64 audioPosition READ audioPosition NOTIFY audioPositionChanged)
    // Holds the one test chosen in the catalogue.
    Q_PROPERTY(QList<kobalin::ActualTestTitleDataModel> selectedTest READ selectedTest NOTIFY selectedTestChanged)
    Q_PROPERTY(QString quizFromTestId READ quizFromTestId NOTIFY quizFromTestIdChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY sectionNameChanged)
    // The current attempt's pager page (the result screen sets it back to 0).
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

    // The one test of selectedTest for QML (a test record), or undefined when none is chosen.
    Q_PROPERTY(QVariant chosenTest READ chosenTest NOTIFY selectedTestChanged)

    Q_PROPERTY(bool isResuming READ isResuming NOTIFY isResumingChanged)
    // The resume record last read; all fields absent until one is read.
    Q_PROPERTY(kobalin::TestCache cachedTest READ cachedTest NOTIFY cachedTestChanged)

    // The quiz part whose list was built last: its whole catalogue and its finished-quiz records.
    Q_PROPERTY(QList<kobalin::TitlePageDataModel> quizTitles READ quizTitles NOTIFY quizTitlesChanged)
    Q_PROPERTY(QList<kobalin::FinishQuizModel> finishedQuizzes READ finishedQuizzes NOTIFY finishedQuizzesChanged)

public:
    explicit TestAndQuizProvider(QObject* parent = nullptr);

    // The current attempt (never null).
    Attempt* attempt() const;
    // The attempt the openers of a screen set up: it becomes the current attempt, and the next screen that runs
    // an attempt starts from it. An attempt already started by a screen is never written through it.
    Attempt* prepareAttempt();
    // A screen that runs an attempt starts its own here: a new Attempt owned by `screen`, set up as the prepared
    // attempt is, which becomes the current attempt.
    Q_INVOKABLE kobalin::Attempt* startAttempt(QObject* screen);

    // The current attempt's answer sheet (Attempt::updateAnswerAndScore, Attempt::clearUserAnswer).
    Q_INVOKABLE void updateAnswerAndScore(int position, const QJsonValue& correctChoiceIndex, const QString& label);
    Q_INVOKABLE void clearUserAnswer();
    // The section choice: the test lists of "Reading" and "Listening" make their section the prepared attempt's;
    // any other name changes nothing.
    Q_INVOKABLE void chooseSection(const QString& name);
    // Scores read with the current attempt's section (Attempt::calculateScore and the rest).
    Q_INVOKABLE QString calculateScore(const QJsonArray& scores) const;
    Q_INVOKABLE int calculateTotalCorrect(const QJsonArray& scores) const;
    Q_INVOKABLE QString sectionScore() const;
    Q_INVOKABLE int totalCorrect() const;
    Q_INVOKABLE QVariantList partBreakdown() const;
    Q_INVOKABLE QString convertListeningScore(int correct) const;
    Q_INVOKABLE QString convertReadingScore(int correct) const;
    // HH:MM:SS of a duration in milliseconds.
    Q_INVOKABLE QString timeDurationToString(qint64 milliseconds) const;
    // The current attempt announces a change.
    Q_INVOKABLE void notifyListeners();
    Q_INVOKABLE bool hasAnswers() const;
    Q_INVOKABLE QVariantList wrongOnlySections(const QVariantList& sections) const;
    Q_INVOKABLE int wrongAnswerCount(const QVariantList& sections) const;

    // Reading a past record on the question pages: its answers shown, nothing submitted, no resume; only the
    // answer list of the prepared attempt is filled (the score list stays empty).
    Q_INVOKABLE void reviewRecordAnswers(const QJsonArray& answers);
    // A past record's per-part scores: only the prepared attempt's score list is filled.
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

    QJsonArray userAnswers() const { return attempt()->userAnswers(); }
    QJsonArray userScores() const { return attempt()->userScores(); }
    ActionType actionType() const { return attempt()->actionType(); }
    QTimer* readingTimer() const { return attempt()->readingTimer(); }
    UserOnTimeReading onTimeStatus() const { return attempt()->onTimeStatus(); }
    QString secondsLeftText() const { return attempt()->secondsLeftText(); }
    QString timeUse() const { return attempt()->timeUse(); }
    QString expectedTime() const { return attempt()->expectedTime(); }
    QString selectedQuizPart() const { return attempt()->selectedQuizPart(); }
    TestPart testPart() const { return attempt()->testPart(); }
    TestStatus testStatus() const { return attempt()->testStatus(); }
    AudioPlayer* mainSoundPlayer() const { return attempt()->mainSoundPlayer(); }
    bool mainSoundStarted() const { return attempt()->mainSoundStarted(); }
    qint64 audioPosition() const { return attempt()->audioPosition(); }
    QString quizFromTestId() const { return attempt()->quizFromTestId(); }
    QString sectionName() const { return attempt()->sectionName(); }
    int currentPage() const { return attempt()->currentPage(); }
    void setCurrentPage(int value) { attempt()->setCurrentPage(value); }
    bool isResuming() const { return attempt()->isResuming(); }

    QList<ActualTestTitleDataModel> selectedTest() const { return m_selectedTest; }
    void setSelectedTest(const QList<ActualTestTitleDataModel>& value);
    QVariant chosenTest() const;
    TestCache cachedTest() const { return m_cachedTest; }
    void setCachedTest(const TestCache& value);
    QList<TitlePageDataModel> quizTitles() const { return m_quizTitles; }
    void setQuizTitles(const QList<TitlePageDataModel>& value);
    QList<FinishQuizModel> finishedQuizzes() const { return m_finishedQuizzes; }
    void setFinishedQuizzes(const QList<FinishQuizModel>& value);

signals:
    void changed(); // the current attempt announces a change
    void attemptChanged();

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
    // The current attempt becomes `next`; its field changes are relayed, and every field says it changed.
    void setCurrent(Attempt* next);
    template <typename T> void assign(T& field, const T& value, void (TestAndQuizProvider::*changedSignal)());

    Attempt* m_prepared;
    QPointer<Attempt> m_current;
    QList<QMetaObject::Connection> m_relays;
    QList<ActualTestTitleDataModel> m_selectedTest;
    TestCache m_cachedTest;
    QList<TitlePageDataModel> m_quizTitles;
    QList<FinishQuizModel> m_finishedQuizzes;
};

} // namespace kobalin
