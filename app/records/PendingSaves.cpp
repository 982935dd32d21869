#include "records/PendingSaves.h"

#include "core/Log.h"
#include "core/OwnerOnlyFile.h"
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
#include <QJsonObject>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

const QString keptLog = u"Unsaved attempts: "_s;

// {"timeUse", "userOnTime"} of a kept time-use object, as the records screen reads a record's.
QVariantMap timeUseOf(const QJsonValue& timeUse) {
    QVariantMap map;
    for (const char* key : {"timeUse", "userOnTime"}) {
        const QJsonValue value = timeUse.toObject().value(QLatin1String(key));
        map.insert(QLatin1String(key), value.isString() ? QVariant(value.toString()) : QVariant());
    }
    return map;
}

} // namespace

PendingSaves::PendingSaves(PreferenceStore* preferences, QString filePath, ServerVariable server, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_filePath(std::move(filePath)), m_server(std::move(server)) {
    load();
}

PendingSaves* PendingSaves::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* paths = registry ? registry->find<PathProvider>() : nullptr;
    const QString directory = paths ? paths->dataDirectory() : QString();
    if (directory.isEmpty())
        logLine(keptLog + u"no data directory; failed saves are kept only while Kobalin runs"_s);
    return new PendingSaves(registry ? registry->find<PreferenceStore>() : nullptr,
                            directory.isEmpty() ? QString() : QDir(directory).filePath(QLatin1String(fileName)));
}

QCoro::Task<QString> PendingSaves::userId() const {
    std::optional<QString> id;
    if (m_preferences)
        id = co_await m_preferences->read(QString::fromLatin1(prefkey::userId));
    co_return id.value_or(QString());
}

void PendingSaves::load() {
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        moveAside(u"cannot be opened ("_s + file.errorString() + u")"_s);
        return;
    }
    const KeptSavesFile read = KeptSavesFile::read(file.readAll());
    file.close();
    m_kept = read.saves;
    if (!read.wrongShape.isEmpty()) {
        moveAside(read.wrongShape);
        return;
    }
    // A file left by an earlier version may be readable by others.
    if (const QString failure = owneronly::restrict(m_filePath); !failure.isEmpty())
        logLine(keptLog + u"could not make %1 private: %2"_s.arg(m_filePath, failure));
}

void PendingSaves::moveAside(const QString& wrongShape) {
    const QString aside = m_filePath + u".unreadable-"_s + QString::number(QDateTime::currentMSecsSinceEpoch());
    QFile file(m_filePath);
    if (file.rename(aside)) {
        logLine(keptLog + u"could not read %1 (%2), moved it to %3; kept %4 saves that did read"_s.arg(
                              m_filePath, wrongShape, aside, QString::number(m_kept.size())));
        if (!m_kept.isEmpty())
            write();
        return;
    }
    // Writing the list again would destroy what could not be read: keep everything in memory instead.
    m_fileWritable = false;
    logLine(keptLog + u"could not read %1 (%2) and could not move it aside (%3); it is left as it is and failed "
                      u"saves are kept only while Kobalin runs"_s.arg(m_filePath, wrongShape, file.errorString()));
}

void PendingSaves::write() const {
    if (m_filePath.isEmpty() || !m_fileWritable)
        return;
    if (const QString failure = owneronly::write(m_filePath, KeptSavesFile::write(m_kept)); !failure.isEmpty())
        logLine(keptLog + u"could not write %1: %2"_s.arg(m_filePath, failure));
}

QCoro::Task<QString> PendingSaves::send(RecordSave save) {
    const QString result = co_await GetAnswerRecord(m_preferences, m_server).send(save);
    if (result == "success"_L1)
        co_return result;
    m_kept.append({userOf(save), QDateTime::currentMSecsSinceEpoch(), save});
    write();
    emit changed();
    co_return result;
}

QCoro::Task<int> PendingSaves::retry() {
    const QString user = co_await userId();
    if (m_retrying || user.isEmpty())
        co_return int(savesOf(user).size());
    m_retrying = true;
    GetAnswerRecord requests(m_preferences, m_server);
    // Each of the user's saves as it stands now; each is sent once in this pass.
    QList<KeptSave> pass;
    for (const KeptSave& kept : std::as_const(m_kept))
        if (kept.userId == user)
            pass.append(kept);
    for (const KeptSave& kept : std::as_const(pass)) {
        const QString result = co_await requests.send(kept.save);
        if (result != "success"_L1)
            continue;
        const auto sent = std::find_if(m_kept.begin(), m_kept.end(), [&kept](const KeptSave& other) {
            return other.userId == kept.userId && other.keptAt == kept.keptAt && other.save == kept.save;
        });
        if (sent != m_kept.end())
            m_kept.erase(sent);
        write();
        emit changed();
    }
    m_retrying = false;
    co_return int(savesOf(user).size());
}

bool PendingSaves::holds(const RecordSave& save) const {
    return std::any_of(m_kept.begin(), m_kept.end(), [&save](const KeptSave& kept) { return kept.save == save; });
}

QList<RecordSave> PendingSaves::savesOf(const QString& user) const {
    QList<RecordSave> saves;
    for (const KeptSave& kept : m_kept)
        if (kept.userId == user)
            saves.append(kept.save);
    return saves;
}

QCoro::QmlTask PendingSaves::retryAll() {
    return retry();
}

void PendingSaves::retryOnStart() {
    if (m_retriedOnStart)
        return;
    m_retriedOnStart = true;
    retry();
}

QCoro::Task<QVariantList> PendingSaves::pendingRecords(QString part) {
    const QString user = co_await userId();
    std::optional<QString> testId;
    if (m_preferences)
        testId = co_await m_preferences->read(QString::fromLatin1(prefkey::testId));
    const QJsonValue test = testId ? QJsonValue(*testId) : QJsonValue(QJsonValue::Null);
    QVariantList records;
    for (const RecordSave& save : savesOf(user)) {
        if (save.endpoint != "save"_L1 || save.value(u"testid"_s) != test || save.value(u"part"_s) != QJsonValue(part))
            continue;
        records.prepend(QVariantMap{{u"timeUse"_s, timeUseOf(save.value(u"timeUse"_s))},
                                    {u"lisofanswer"_s, save.value(u"answer"_s).toArray().toVariantList()},
                                    {u"lisofscore"_s, save.value(u"score"_s).toArray().toVariantList()},
                                    {u"pending"_s, true}});
    }
    co_return records;
}

} // namespace kobalin
