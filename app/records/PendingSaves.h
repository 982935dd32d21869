// The attempts whose save failed, kept until the service takes them: a finished attempt is never lost.
//
// A save that fails is kept, keyed by the user it was made for, in one JSON file under the application's data
// directory, rewritten atomically on every change (and kept in memory too, so a file that cannot be written
// loses nothing while the application runs). retry() sends the signed-in user's kept saves again, oldest first,
// each with the very body it first had; one that succeeds is dropped at once and never sent again. One retry
// runs at a time: a retry asked for meanwhile does not send anything twice.
#pragma once

#include "core/ServerVariable.h"
#include "records/RecordSave.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class PendingSaves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // `filePath` empty: nothing is written to disk (no data directory).
    PendingSaves(PreferenceStore* preferences, QString filePath, ServerVariable server = ServerVariable::fromSettings(),
                 QObject* parent = nullptr);
    static PendingSaves* create(QQmlEngine* engine, QJSEngine*);
    static constexpr char fileName[] = "pending-attempts.json";

    // Sends `save`; when that fails, keeps it for the user of its "id". "success" or "fail".
    QCoro::Task<QString> send(RecordSave save);
    // Sends the signed-in user's kept saves again. Resolves to the number of theirs still kept.
    QCoro::Task<int> retry();
    // The signed-in user's kept attempts of the "testId" test in `part`, shaped like the records of the records
    // screen ({"timeUse", "lisofanswer", "lisofscore"}) with "pending": true; newest first.
    QCoro::Task<QVariantList> pendingRecords(QString part);
    // Whether a save equal to `save` is still kept.
    bool holds(const RecordSave& save) const;
    // The kept saves of one user, oldest first.
    QList<RecordSave> savesOf(const QString& userId) const;

    // QML faces. retryAll resolves to the number still kept; retryOnStart retries once per run (later calls do
    // nothing).
    Q_INVOKABLE QCoro::QmlTask retryAll();
    Q_INVOKABLE void retryOnStart();

signals:
    // A save was kept or dropped.
    void changed();

private:
    struct Kept {
        QString userId;
        qint64 keptAt = 0; // milliseconds since the epoch
        RecordSave save;
    };

    // Reads the kept saves of every user from the file (once, when created).
    void load();
    void write() const;
    QCoro::Task<QString> userId() const;

    PreferenceStore* m_preferences;
    QString m_filePath;
    ServerVariable m_server;
    QList<Kept> m_kept;
    bool m_retrying = false;
    bool m_retriedOnStart = false;
};

} // namespace kobalin
