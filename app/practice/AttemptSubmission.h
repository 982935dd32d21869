// Ending an attempt from a test bar: the attempt the bar runs is marked finished and saved as its kind asks. A save
// that fails is kept (PendingSaves) and can be sent again from the result screen. Once the service has confirmed a
// save, attemptSaved announces it: the lists that show attempts reload themselves from that signal; blanksSaved adds
// the labels of the questions a submitted attempt left blank, which neither the save nor the records list.
#pragma once

#include "core/OrderedJson.h"
#include "core/ServerVariable.h"
#include "practice/ActionType.h"
#include "practice/Attempt.h"
#include "records/RecordSave.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PendingSaves;
class PreferenceStore;

class AttemptSubmission : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The last submitted attempt could not be saved and waits among the kept saves.
    Q_PROPERTY(bool savePending READ savePending NOTIFY savePendingChanged)
public:
    AttemptSubmission(PreferenceStore* preferences, ServerVariable server = ServerVariable::fromSettings(),
                      PendingSaves* pending = nullptr, QObject* parent = nullptr);
    static AttemptSubmission* create(QQmlEngine* engine, QJSEngine*);

    // `attempt` is finished: the pages show the answers and the attempt announces the change.
    Q_INVOKABLE void finish(kobalin::Attempt* attempt);

    // Saves the attempt: a full test under its section, a part quiz under its part without spaces, a quiz from a
    // test under its quiz identifier. Completes with "success" or "fail".
    // What is sent is read from `attempt` before the task first waits. `blankLabels`: the questions the attempt
    // left blank, announced with blanksSaved once the save is confirmed.
    QCoro::Task<QString> save(const Attempt& attempt, bool listeningBar, QStringList blankLabels = {});
    // `pages`: the attempt's pages as the bar has them, whose unanswered questions are its blank ones.
    Q_INVOKABLE QCoro::QmlTask saveAttempt(const kobalin::Attempt* attempt, bool listeningBar,
                                           const QVariantList& pages = {});
    // "ลองบันทึกอีกครั้ง": sends the kept saves again; "success" once the last submitted attempt is saved.
    QCoro::Task<QString> retry();
    Q_INVOKABLE QCoro::QmlTask retrySave();
    bool savePending() const { return m_lastKept.has_value(); }

    // {"userOnTime", "timeUse", "expectedTime"} of the attempt's Reading clock.
    static OrderedJson clockTimeUse(const Attempt& attempt);

    // What a save holds an attempt of, and the identifier it is filed under: a full test's "testId", a part
    // quiz's quiz identifier, or for a quiz from a test the test's "testId".
    static ActionType kindOf(const RecordSave& save);
    static QString idOf(const RecordSave& save);

signals:
    void savePendingChanged();
    // The service has confirmed the save of an attempt of `kind` filed under `id` (see kindOf, idOf).
    void attemptSaved(kobalin::ActionType kind, const QString& id);
    // The service has confirmed `save`, of an attempt submitted here that left the questions `blankLabels` blank
    // (on its first try or a retry from the score screen; not when none were blank).
    void blanksSaved(const kobalin::RecordSave& save, const QStringList& blankLabels);

private:
    // The last submitted attempt while its save waits, with the questions it left blank.
    struct KeptSave {
        RecordSave save;
        QStringList blankLabels;
    };

    void setLastKept(std::optional<KeptSave> kept);
    // The one place where a save the service confirmed becomes attemptSaved (the queue's confirmed signal, or the
    // answer of a save sent without a queue).
    void announceSaved(const RecordSave& save);
    void announceBlanks(const RecordSave& save, const QStringList& blankLabels);

    PreferenceStore* m_preferences;
    ServerVariable m_server;
    PendingSaves* m_pending;
    std::optional<KeptSave> m_lastKept;
};

} // namespace kobalin
