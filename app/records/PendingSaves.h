// The queue of attempt saves: a finished attempt is never lost and never stored twice.
//
// send() writes a save to the queue before it goes out and takes it off only when the service confirms it (a whole
// 2xx reply): a save whose answer never comes, or comes cut short, stays and goes out again later. Every save
// carries its idempotency key (RecordSave), the same on every try, so that a save whose answer was lost is stored
// once however often it is sent. A save the service refuses outright (a 4xx status other than 401, 408 and 429,
// which signing in again or waiting can mend) is set aside with the service's reason: it is not sent again, and it
// stays until the learner discards it.
//
// The queue is one JSON file under the application's data directory (KeptSavesFile), readable by its owner only and
// rewritten atomically on every change; it is kept in memory too, so a file that cannot be written loses nothing
// while the application runs. Several running copies of Kobalin share it: every change re-reads the file and
// writes it back under the lock file "<file>.lock", and only the copy holding "<file>.sending" sends the kept saves
// again (a fresh save is sent at once by the copy that made it). A file found unreadable or of another shape is
// moved aside whole for a person to look at, never written over: the saves that did read are kept, and when the
// file cannot be moved the kept saves stay in memory only for this run.
//
// retry() sends the signed-in user's waiting saves again, oldest first, each with the very body and key it first
// had. One retry runs at a time, and a save already on its way is not sent twice.
#pragma once

#include "core/ServerVariable.h"
#include "records/KeptSavesFile.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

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
    // How long a change waits for another copy of Kobalin to let go of the file.
    static constexpr std::chrono::milliseconds lockWait{5000};

    // Keeps `save` for the user of its "id" (giving it a key when it has none), sends it and settles it:
    // "success" once the service confirms it, else "fail".
    QCoro::Task<QString> send(RecordSave save);
    // Sends the signed-in user's waiting saves again. Resolves to the number of theirs still waiting.
    QCoro::Task<int> retry();
    // The signed-in user's waiting attempts of the "testId" test in `part`, shaped like the records of the records
    // screen ({"timeUse", "lisofanswer", "lisofscore"}) with "pending": true; newest first.
    QCoro::Task<QVariantList> pendingRecords(QString part);
    // Whether a save equal to `save` is still kept, waiting or set aside.
    bool holds(const RecordSave& save) const;
    // The kept saves of one user, waiting or set aside, oldest first.
    QList<RecordSave> savesOf(const QString& userId) const;
    // The saves of one user the service refused, oldest first.
    QList<KeptSave> setAsideOf(const QString& userId) const;

    // QML faces. retryAll resolves to the number still waiting; retryOnStart retries once per run (later calls do
    // nothing). setAside resolves to the signed-in user's refused saves, newest first, as {"key", "testId",
    // "title", "keptAt", "reason"}; discard drops the refused save of that key.
    Q_INVOKABLE QCoro::QmlTask retryAll();
    Q_INVOKABLE void retryOnStart();
    Q_INVOKABLE QCoro::QmlTask setAside();
    Q_INVOKABLE void discard(const QString& key);

signals:
    // A save was kept, set aside or dropped.
    void changed();
    // The service confirmed `save`, on its first try or a later one.
    void confirmed(const kobalin::RecordSave& save);

private:
    // Sends one kept save and settles it: dropped when confirmed, set aside when refused outright, kept otherwise.
    QCoro::Task<bool> deliver(RecordSave save);
    // Applies `change` to the saves as the file holds them now, under the file lock, and writes them back.
    void update(const std::function<void(QList<KeptSave>&)>& change);
    // Reads the file into m_kept, keeping the saves only memory holds; sets *rewrite when the file must be written
    // again. False when the file is not to be used (it could not be moved aside).
    bool reread(bool* rewrite);
    bool moveAside(const QString& wrongShape, qsizetype readSaves);
    bool write();
    bool fileInUse() const { return !m_filePath.isEmpty() && m_fileWritable; }
    QCoro::Task<QString> userId() const;
    qsizetype waitingOf(const QString& userId) const;

    PreferenceStore* m_preferences;
    QString m_filePath;
    ServerVariable m_server;
    QList<KeptSave> m_kept;
    QSet<QString> m_onlyInMemory; // keys of saves that could not be written to the file
    QSet<QString> m_onTheirWay;   // keys of saves sent and not yet answered
    bool m_fileWritable = true;   // false once a file that could not be read could not be moved aside either
    bool m_retrying = false;
    bool m_retriedOnStart = false;
};

} // namespace kobalin
