// Ending an attempt from a test bar: the attempt is marked finished and saved as its kind asks.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;
class QuizCatalogue;
class QuizFromTest;
class TestAndQuizProvider;

class AttemptSubmission : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    AttemptSubmission(PreferenceStore* preferences, TestAndQuizProvider* store, QuizFromTest* quizFromTest,
                      QuizCatalogue* quizCatalogue, ServerVariable server = ServerVariable::fromSettings(),
                      QObject* parent = nullptr);
    static AttemptSubmission* create(QQmlEngine* engine, QJSEngine*);

    // The attempt is finished: the pages show the answers and the store announces the change.
    Q_INVOKABLE void finish();

    // Saves the attempt: a full test under its section, a part quiz under its part without spaces, a quiz from a
    // test under its quiz identifier. Completes with "success" or "fail".
    QCoro::Task<QString> save(bool listeningBar);
    Q_INVOKABLE QCoro::QmlTask saveAttempt(bool listeningBar);

    // Leaving the pages of a finished quiz: the lists behind it are refreshed so that they drop the quiz just done.
    // While a save is under way the refresh waits for it, so that the lists read the attempt just saved.
    Q_INVOKABLE void leave();

    // {"userOnTime", "timeUse", "expectedTime"} of the store's Reading clock.
    OrderedJson clockTimeUse() const;

private:
    QCoro::Task<QString> send(bool listeningBar);

    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
    QuizFromTest* m_quizFromTest;
    QuizCatalogue* m_quizCatalogue;
    ServerVariable m_server;
    int m_savesUnderWay = 0;
    std::function<void()> m_refreshAfterSave; // set while a leave waits for the saves under way
};

} // namespace kobalin
