// The attempts whose save failed, kept until the service takes them: a finished attempt is never lost.
//
// A save that fails is kept, keyed by the user it was made for, in one JSON file under the application's data
// directory (KeptSavesFile), readable by its owner only and rewritten atomically on every change (and kept in
// memory too, so a file that cannot be written loses nothing while the application runs). A file found unreadable
// or of another shape is moved aside whole for a person to look at, never written over: the saves that did read
// are kept, and when the file cannot be moved the kept saves stay in memory only for this run. retry() sends the
// signed-in user's kept saves again, oldest first, each with the very body it first had; one that succeeds is dropped
// at once and never sent again. One retry runs at a time: a retry asked for meanwhile does not send anything twice.
#pragma once

#include "core/ServerVariable.h"
#include "records/KeptSavesFile.h"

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
    // Reads the kept saves of every user from the file (once, when created).
    void load();
    void moveAside(const QString& wrongShape);
    void write() const;
    QCoro::Task<QString> userId() const;

    PreferenceStore* m_preferences;
    QString m_filePath;
    ServerVariable m_server;
    QList<KeptSave> m_kept;
    bool m_fileWritable = true; // false once a file that could not be read could not be moved aside either
    bool m_retrying = false;
    bool m_retriedOnStart = false;
};

} // namespace kobalin
