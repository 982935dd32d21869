#include "records/PendingSaves.h"

#include "core/Log.h"
#include "core/OwnerOnlyFile.h"
#include "core/ServiceClient.h"
#include "platform/PathProvider.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "records/GetAnswerRecord.h"
#include "session/PreferenceKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QPointer>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

const QString keptLog = u"Unsaved attempts: "_s;

// {"timeUse", "userOnTime"} of a kept time-use object, as the records screen reads a record's.
QVariantMap timeUseOf(const QJsonValue& timeUse) {
    QVariantMap map;
    // A value that is not a string becomes an empty QVariant, so the screen sees no value. For
    // example, {"timeUse": 12} gives an empty "timeUse", and an absent key does the same.
    for (const char* key : {"timeUse", "userOnTime"}) {
        const QJsonValue value = timeUse.toObject().value(QLatin1String(key));
        map.insert(QLatin1String(key), value.isString() ? QVariant(value.toString()) : QVariant());
    }
    return map;
}

// Whether the service refused a save for good: a whole 4xx reply, except the statuses that signing in again (401)
// or waiting (408, 429) can mend.
bool refusedOutright(const ServiceResponse& response) {
    // An incomplete reply never counts as a refusal, whatever its status, so the save stays
    // waiting. A complete 422 reply gives true; a complete 401, or a 500, gives false.
    return response.complete && response.status >= 400 && response.status <= 499 && response.status != 401 &&
           response.status != 408 && response.status != 429;
}

// The service's own words for a refusal: its "error" text when the reply has one, else the status and body.
QString refusalReason(const ServiceResponse& response) {
    // A body that is not a JSON object gives an undefined value here, and the reason falls back to
    // response.failure. For a body of {"error":" bad part "} with status 422, the reason is "bad
    // part (422)".
    const QJsonValue error = QJsonDocument::fromJson(response.body).object().value(u"error"_s);
    if (error.isString() && !error.toString().trimmed().isEmpty())
        return u"%1 (%2)"_s.arg(error.toString().trimmed(), QString::number(response.status));
    return response.failure;
}

// Saves are matched by idempotency key only, not by their whole content.
bool hasKey(const QList<KeptSave>& saves, const QString& key) {
    return std::any_of(saves.begin(), saves.end(),
                       [&key](const KeptSave& kept) { return kept.save.idempotencyKey == key; });
}

void dropKey(QList<KeptSave>& saves, const QString& key) {
    // Removes every entry that carries the key, not just the first.
    saves.removeIf([&key](const KeptSave& kept) { return kept.save.idempotencyKey == key; });
}

} // namespace

PendingSaves::PendingSaves(PreferenceStore* preferences, QString filePath, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_filePath(std::move(filePath)), m_server(std::move(server)) {
    // With no path or no file there is nothing to read, and m_kept starts empty.
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return;
    QLockFile lock(m_filePath + u".lock"_s);
    // The lock is released when `lock` leaves the constructor's scope.
    if (!lock.tryLock(int(lockWait.count())))
        logLine(keptLog + u"%1 stays locked by another copy of Kobalin; reading it all the same"_s.arg(m_filePath));
    bool rewrite = false;
    // False means an unreadable file could not be moved aside. The saves that did read are already
    // merged into memory, and the file is left untouched, including its permissions.
    if (!reread(&rewrite))
        return;
    // A rewrite is requested when the file was moved aside or KeptSavesFile reported keysGiven.
    // With nothing kept, no new file is created.
    if (rewrite && !m_kept.isEmpty())
        write();
    // A file left by an earlier version may be readable by others.
    if (!QFileInfo::exists(m_filePath))
        return;
    if (const QString failure = owneronly::restrict(m_filePath); !failure.isEmpty())
        logLine(keptLog + u"could not make %1 private: %2"_s.arg(m_filePath, failure));
}

PendingSaves* PendingSaves::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* paths = registry ? registry->find<PathProvider>() : nullptr;
    // The path stays empty when there is no registry, no PathProvider or no data directory. In
    // that case fileInUse() is false and the queue lives in memory only.
    const QString directory = paths ? paths->dataDirectory() : QString();
    if (directory.isEmpty())
        logLine(keptLog + u"no data directory; saves are kept only while Kobalin runs"_s);
    return new PendingSaves(registry ? registry->find<PreferenceStore>() : nullptr,
                            directory.isEmpty() ? QString() : QDir(directory).filePath(QLatin1String(fileName)));
}

QCoro::Task<QString> PendingSaves::userId() const {
    std::optional<QString> id;
    if (m_preferences)
        id = co_await m_preferences->read(QString::fromLatin1(prefkey::userId));
    // With no preference store, or no stored id, this gives an empty string, which retry() treats
    // as nobody signed in.
    co_return id.value_or(QString());
}

bool PendingSaves::reread(bool* rewrite) {
    QList<KeptSave> saves;
    if (QFileInfo::exists(m_filePath)) {
        QFile file(m_filePath);
        QString wrongShape;
        if (file.open(QIODevice::ReadOnly)) {
            // keysGiven asks for a rewrite, so that the keys KeptSavesFile reported persist in the
            // file.
            const KeptSavesFile read = KeptSavesFile::read(file.readAll());
            saves = read.saves;
            wrongShape = read.wrongShape;
            *rewrite = read.keysGiven;
        } else {
            wrongShape = u"cannot be opened ("_s + file.errorString() + u")"_s;
        }
        file.close();
        if (!wrongShape.isEmpty()) {
            *rewrite = true;
            // If the move fails, the saves that did read are merged into m_kept, skipping keys
            // already held, and m_kept is not replaced.
            if (!moveAside(wrongShape, saves.size())) {
                for (const KeptSave& kept : std::as_const(saves))
                    if (!hasKey(m_kept, kept.save.idempotencyKey))
                        m_kept.append(kept);
                return false;
            }
        }
    }
    // What another copy wrote wins; what this copy could not write is added again.
    for (const KeptSave& kept : std::as_const(m_kept)) {
        if (m_onlyInMemory.contains(kept.save.idempotencyKey) && !hasKey(saves, kept.save.idempotencyKey)) {
            saves.append(kept);
            *rewrite = true;
        }
    }
    m_kept = saves;
    return true;
}

bool PendingSaves::moveAside(const QString& wrongShape, qsizetype readSaves) {
    // The suffix is the current time in milliseconds since the epoch, so each move aside gets its
    // own name.
    const QString aside = m_filePath + u".unreadable-"_s + QString::number(QDateTime::currentMSecsSinceEpoch());
    QFile file(m_filePath);
    if (file.rename(aside)) {
        logLine(keptLog + u"could not read %1 (%2), moved it to %3; kept %4 saves that did read"_s.arg(
                              m_filePath, wrongShape, aside, QString::number(readSaves)));
        return true;
    }
    // Writing the list again would destroy what could not be read: keep everything in memory instead.
    m_fileWritable = false;
    logLine(keptLog + u"could not read %1 (%2) and could not move it aside (%3); it is left as it is and saves "
                      u"are kept only while Kobalin runs"_s.arg(m_filePath, wrongShape, file.errorString()));
    return false;
}

bool PendingSaves::write() {
    // owneronly::write reports failure as a non-empty text; an empty text means the list reached
    // the disk.
    if (const QString failure = owneronly::write(m_filePath, KeptSavesFile::write(m_kept)); !failure.isEmpty()) {
        logLine(keptLog + u"could not write %1: %2"_s.arg(m_filePath, failure));
        return false;
    }
    return true;
}

void PendingSaves::update(const std::function<void(QList<KeptSave>&)>& change) {
    std::optional<QLockFile> lock;
    // With no usable file, the change is applied to memory only.
    if (fileInUse()) {
        lock.emplace(m_filePath + u".lock"_s);
        if (!lock->tryLock(int(lockWait.count()))) {
            logLine(keptLog +
                    u"%1 stays locked by another copy of Kobalin; this change is kept in memory"_s.arg(m_filePath));
            // Without the lock the file is neither reread nor written, because another copy may be
            // rewriting it.
            lock.reset();
        }
    }
    bool rewrite = false;
    // reread() runs only under the lock. If it returns false, the change still lands in m_kept but
    // is not written.
    const bool toFile = lock && reread(&rewrite);
    change(m_kept);
    if (toFile && write()) {
        // The file now holds all of m_kept, so no key depends on memory alone.
        m_onlyInMemory.clear();
    } else if (!m_filePath.isEmpty()) {
        // Marking every kept key makes the next successful reread() add these saves back if the
        // file lacks them. With no path no reread ever happens, so none are tracked.
        for (const KeptSave& kept : std::as_const(m_kept))
            m_onlyInMemory.insert(kept.save.idempotencyKey);
    }
    emit changed();
}

QCoro::Task<QString> PendingSaves::send(RecordSave save) {
    if (save.idempotencyKey.isEmpty())
        save.idempotencyKey = RecordSave::newKey();
    m_onTheirWay.insert(save.idempotencyKey); // a retry started by the change below leaves it alone
    update([&save](QList<KeptSave>& saves) {
        // The kept entry records the current time in milliseconds as keptAt and starts with an
        // empty refusal reason, which means it is waiting.
        saves.append({userOf(save), QDateTime::currentMSecsSinceEpoch(), save, {}});
    });
    const bool delivered = co_await deliver(save); // named: GCC 12 mishandles ?: temporaries beside a co_await
    co_return delivered ? u"success"_s : u"fail"_s;
}

QCoro::Task<bool> PendingSaves::deliver(RecordSave save) {
    const QString key = save.idempotencyKey;
    // Also marked here because retry() reaches deliver() without passing through send().
    m_onTheirWay.insert(key);
    const QPointer<PendingSaves> alive(this);
    // A fresh GetAnswerRecord is built for each delivery from the current preferences and server.
    const ServiceResponse response = co_await GetAnswerRecord(m_preferences, m_server).deliver(save);
    if (!alive)
        co_return false; // closed meanwhile: the save stays in the file for the next start
    // The key is released before settling, so a later retry may send the save again if it stays
    // waiting.
    m_onTheirWay.remove(key);
    if (response.accepted()) {
        // The drop goes through update(), so it applies to the file's current list and not just to
        // memory.
        update([&key](QList<KeptSave>& saves) { dropKey(saves, key); });
        emit confirmed(save);
        co_return true;
    }
    logLine(QLatin1String(logprefix::mainService) + response.failure);
    // Any other failure leaves the entry as it is: still waiting, with no update() and no
    // changed() signal.
    if (refusedOutright(response)) {
        const QString reason = refusalReason(response);
        update([&key, &reason](QList<KeptSave>& saves) {
            // Every entry that carries the key gets the reason, and a refused entry is skipped by
            // later passes.
            for (KeptSave& kept : saves)
                if (kept.save.idempotencyKey == key)
                    kept.refused = reason;
        });
    }
    co_return false;
}

QCoro::Task<int> PendingSaves::retry() {
    const QString user = co_await userId();
    // For an empty user, the count covers kept entries whose userId is empty.
    if (m_retrying || user.isEmpty())
        co_return int(waitingOf(user));
    // One copy of Kobalin at a time sends the kept saves; the others leave them to it.
    std::optional<QLockFile> sending;
    if (fileInUse()) {
        sending.emplace(m_filePath + u".sending"_s);
        sending->setStaleLockTime(0); // a pass may wait long on a slow service; a copy that died lets go anyway
        // A zero wait: if another copy holds the sending lock, this pass sends nothing. `sending`
        // lives in the coroutine frame, so the lock is held until the pass ends.
        if (!sending->tryLock(0))
            co_return int(waitingOf(user));
        bool rewrite = false;
        QLockFile lock(m_filePath + u".lock"_s);
        // The rereads pick up saves that other copies wrote before the pass is chosen. Without the
        // lock the pass uses memory as it is. `lock` is released at the end of this block, before
        // any delivery, so each delivery's update() can take it.
        if (lock.tryLock(int(lockWait.count())) && reread(&rewrite) && rewrite)
            write();
    }
    m_retrying = true;
    // Each of the user's waiting saves as it stands now; each is sent once in this pass.
    QList<RecordSave> pass;
    // The pass is a snapshot in m_kept order, skipping refused saves and saves already on their
    // way, such as one that send() has just sent.
    for (const KeptSave& kept : std::as_const(m_kept))
        if (kept.userId == user && kept.refused.isEmpty() && !m_onTheirWay.contains(kept.save.idempotencyKey))
            pass.append(kept.save);
    const QPointer<PendingSaves> alive(this);
    // Saves are delivered one after another, and each waits for its reply before the next starts.
    for (const RecordSave& save : std::as_const(pass)) {
        co_await deliver(save);
        // If the object was destroyed during a delivery, no member is touched again.
        if (!alive)
            co_return 0;
    }
    // m_retrying is cleared only when the pass finishes.
    m_retrying = false;
    co_return int(waitingOf(user));
}

qsizetype PendingSaves::waitingOf(const QString& user) const {
    // Refused saves are not counted as waiting.
    return std::count_if(m_kept.begin(), m_kept.end(),
                         [&user](const KeptSave& kept) { return kept.userId == user && kept.refused.isEmpty(); });
}

bool PendingSaves::holds(const RecordSave& save) const {
    // This compares whole saves with RecordSave's equality, not just their keys.
    return std::any_of(m_kept.begin(), m_kept.end(), [&save](const KeptSave& kept) { return kept.save == save; });
}

QList<RecordSave> PendingSaves::savesOf(const QString& user) const {
    QList<RecordSave> saves;
    for (const KeptSave& kept : m_kept)
        if (kept.userId == user)
            saves.append(kept.save);
    return saves;
}

QList<KeptSave> PendingSaves::setAsideOf(const QString& user) const {
    QList<KeptSave> saves;
    for (const KeptSave& kept : m_kept)
        if (kept.userId == user && !kept.refused.isEmpty())
            saves.append(kept);
    return saves;
}

QCoro::QmlTask PendingSaves::retryAll() {
    return retry();
}

void PendingSaves::retryOnStart() {
    if (m_retriedOnStart)
        return;
    m_retriedOnStart = true;
    // The flag is set before the call, so a second call during the pass does nothing. The task's
    // result is discarded.
    retry();
}

QCoro::QmlTask PendingSaves::setAside() {
    // The lambda captures nothing: `self` is a parameter, so it is copied into the coroutine
    // frame.
    return [](PendingSaves* self) -> QCoro::Task<QVariantList> {
        const QList<KeptSave> saves = self->setAsideOf(co_await self->userId());
        QVariantList shown;
        for (const KeptSave& kept : saves) {
            const RecordSave& save = kept.save;
            // A save to the "save" endpoint is titled by its "part"; any other save by its
            // "quizTitle".
            const QJsonValue title = save.value(save.endpoint == "save"_L1 ? u"part"_s : u"quizTitle"_s);
            // Prepending reverses m_kept's order, so the newest save comes first.
            shown.prepend(QVariantMap{{u"key"_s, save.idempotencyKey},
                                      {u"testId"_s, save.value(u"testid"_s).toString()},
                                      {u"title"_s, title.toString()},
                                      {u"keptAt"_s, QString::number(kept.keptAt)},
                                      {u"reason"_s, kept.refused}});
        }
        co_return shown;
    }(this);
}

void PendingSaves::discard(const QString& key) {
    update([&key](QList<KeptSave>& saves) {
        // Only a refused entry is removed; a waiting save with the same key stays.
        saves.removeIf(
            [&key](const KeptSave& kept) { return kept.save.idempotencyKey == key && !kept.refused.isEmpty(); });
    });
}

QCoro::Task<QVariantList> PendingSaves::pendingRecords(QString part) {
    const QString user = co_await userId();
    std::optional<QString> testId;
    if (m_preferences)
        testId = co_await m_preferences->read(QString::fromLatin1(prefkey::testId));
    // When no test id is read, the test is JSON null. The comparison below is on JSON values, so a
    // string "testid" matches only the same string.
    const QJsonValue test = testId ? QJsonValue(*testId) : QJsonValue(QJsonValue::Null);
    QVariantList records;
    for (const KeptSave& kept : std::as_const(m_kept)) {
        const RecordSave& save = kept.save;
        if (kept.userId != user || !kept.refused.isEmpty() || save.endpoint != "save"_L1 ||
            save.value(u"testid"_s) != test || save.value(u"part"_s) != QJsonValue(part))
            continue;
        // Prepending puts the newest save first. The save's "answer" and "score" arrays fill the
        // screen's "lisofanswer" and "lisofscore".
        records.prepend(QVariantMap{{u"timeUse"_s, timeUseOf(save.value(u"timeUse"_s))},
                                    {u"lisofanswer"_s, save.value(u"answer"_s).toArray().toVariantList()},
                                    {u"lisofscore"_s, save.value(u"score"_s).toArray().toVariantList()},
                                    {u"pending"_s, true}});
    }
    co_return records;
}

} // namespace kobalin
