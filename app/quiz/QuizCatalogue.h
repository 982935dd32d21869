// The quiz list of a part: the part's catalogue without the quizzes the learner has finished. Each fetch also
// leaves the part's whole catalogue and its finished-quiz records in the attempt store, where the finished-quiz
// screen and its review read them. The list reloads itself when a part quiz is saved or deleted: screens bind to
// `quizzes` rather than fetching again.
#pragma once

#include "content/FinishQuizModel.h"
#include "content/TitlePageDataModel.h"
#include "core/ServerVariable.h"
#include "core/ServiceClient.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class AttemptSubmission;
class PreferenceStore;
class TestAndQuizProvider;

class QuizCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The quizzes to take of the part last fetched, as fetch() gives them.
    Q_PROPERTY(QVariantList quizzes READ quizzes NOTIFY quizzesChanged)
public:
    QuizCatalogue(PreferenceStore* preferences, TestAndQuizProvider* store,
                  ServerVariable server = ServerVariable::fromSettings(), QObject* parent = nullptr);
    static QuizCatalogue* create(QQmlEngine* engine, QJSEngine*);

    // The finished-quiz records of the store's selectedQuizPart; the empty list when the request fails. The
    // request ends when `owner` goes.
    QCoro::Task<QList<FinishQuizModel>> getFinishQuiz(RequestOwner owner = {});
    // Empties the store's quizTitles and finishedQuizzes, fills finishedQuizzes, then quizTitles with the
    // catalogue of selectedQuizPart, and returns the quizzes to take in quiz order. An entry without "quizNumber",
    // "testSection" or "quizLink" is left out of the result with one log line. The requests end when `owner`
    // goes; once the catalogue itself has gone, or a later getQuizData has started, an answer still on its way
    // changes nothing and the result is the empty list.
    QCoro::Task<QList<TitlePageDataModel>> getQuizData(RequestOwner owner = {});
    // For QML: the quizzes to take as plain objects; `owner` is the view that waits for them.
    Q_INVOKABLE QCoro::QmlTask fetch(QObject* owner = nullptr);

    // After the learner's quizzes of the part changed: the list is fetched again (not awaited; its requests end
    // with the catalogue), and `quizzes` follows.
    void refresh();
    // Every part quiz that `submission` announces saved refreshes the list.
    void followSaves(const AttemptSubmission* submission);

    QVariantList quizzes() const { return m_quizzes; }

    // {"quizNumber", "testSection", "quizContestID", "quizLink"}
    static QVariantMap quizForQml(const TitlePageDataModel& quiz);
    static QVariantList quizzesForQml(const QList<TitlePageDataModel>& quizzes);

signals:
    void quizzesChanged();

private:
    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
    ServerVariable m_server;
    QVariantList m_quizzes;
    quint64 m_latestRun = 0; // the getQuizData whose answers are taken; earlier ones are dropped
};

} // namespace kobalin
