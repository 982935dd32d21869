// Ending an attempt from a test bar: the attempt is marked finished and saved as its kind asks. A save that fails
// is kept (PendingSaves) and can be sent again from the result screen.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServerVariable.h"
#include "records/RecordSave.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PendingSaves;
class PreferenceStore;
class QuizCatalogue;
class QuizFromTest;
class TestAndQuizProvider;

class AttemptSubmission : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The last submitted attempt could not be saved and waits among the kept saves.
    Q_PROPERTY(bool savePending READ savePending NOTIFY savePendingChanged)
public:
    AttemptSubmission(PreferenceStore* preferences, TestAndQuizProvider* store, QuizFromTest* quizFromTest,
                      QuizCatalogue* quizCatalogue, ServerVariable server = ServerVariable::fromSettings(),
                      PendingSaves* pending = nullptr, QObject* parent = nullptr);
    static AttemptSubmission* create(QQmlEngine* engine, QJSEngine*);

    // The attempt is finished: the pages show the answers and the store announces the change.
    Q_INVOKABLE void finish();

    // Saves the attempt: a full test under its section, a part quiz under its part without spaces, a quiz from a
    // test under its quiz identifier. Completes with "success" or "fail".
    QCoro::Task<QString> save(bool listeningBar);
    Q_INVOKABLE QCoro::QmlTask saveAttempt(bool listeningBar);
    // "ลองบันทึกอีกครั้ง": sends the kept saves again; "success" once the last submitted attempt is saved.
    QCoro::Task<QString> retry();
    Q_INVOKABLE QCoro::QmlTask retrySave();
    bool savePending() const { return m_lastKept.has_value(); }

    // Leaving the pages of a finished quiz: the lists behind it are refreshed so that they drop the quiz just done.
    // While a save is under way the refresh waits for it, so that the lists read the attempt just saved.
    Q_INVOKABLE void leave();

    // {"userOnTime", "timeUse", "expectedTime"} of the store's Reading clock.
    OrderedJson clockTimeUse() const;

signals:
    void savePendingChanged();

private:
    void setLastKept(std::optional<RecordSave> save);
    QCoro::Task<QString> send(bool listeningBar);

    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
    QuizFromTest* m_quizFromTest;
    QuizCatalogue* m_quizCatalogue;
    ServerVariable m_server;
    PendingSaves* m_pending;
    std::optional<RecordSave> m_lastKept; // the last submitted attempt, while its save waits
    int m_savesUnderWay = 0;
    std::function<void()> m_refreshAfterSave; // set while a leave waits for the saves under way
};

} // namespace kobalin
