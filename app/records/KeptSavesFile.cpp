/*
 * Reads and writes the file of kept saves. read walks the users object and checks each entry
 * strictly, recording only the first shape error in wrongShape while keeping every entry that does
 * read. Entries without a key get a new one and set keysGiven. write groups saves by user, keeping
 * each user's order, and stamps version 1.
 */
#include "records/KeptSavesFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

constexpr double latestKeptAt = 9007199254740992.0; // 2^53: every whole number up to it is exact in JSON

std::optional<qint64> keptAtOf(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double ms = value.toDouble();
    // The negated form also rejects NaN. Examples: -1 and 1.5 give nothing; 0 and 2^53 read.
    if (!(ms >= 0 && ms <= latestKeptAt) || std::trunc(ms) != ms)
        return std::nullopt;
    return static_cast<qint64>(ms);
}

} // namespace

// A non-string "id", such as the null sent when no user is stored, gives "", so such saves are
// filed under the "" user.
QString userOf(const RecordSave& save) {
    const QJsonValue id = save.value(u"id"_s);
    return id.isString() ? id.toString() : QString();
}

KeptSavesFile KeptSavesFile::read(const QByteArray& bytes) {
    KeptSavesFile file;
    // Only the first problem is recorded; later ones are dropped.
    const auto wrong = [&file](const QString& what) {
        if (file.wrongShape.isEmpty())
            file.wrongShape = what;
    };
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        wrong(u"not JSON ("_s + error.errorString() + u")"_s);
        return file;
    }
    // A wrong version is recorded but reading goes on. A non-object document gives an empty top
    // object, so "users" is undefined and reading stops just below.
    const QJsonObject top = document.object();
    if (!document.isObject())
        wrong(u"not a JSON object"_s);
    else if (top.value(u"version"_s) != QJsonValue(1))
        wrong(u"\"version\" is not 1"_s);
    const QJsonValue users = top.value(u"users"_s);
    if (!users.isObject()) {
        wrong(u"\"users\" is not an object"_s);
        return file;
    }
    const QJsonObject byUser = users.toObject();
    for (auto user = byUser.begin(); user != byUser.end(); ++user) {
        if (!user.value().isArray()) {
            wrong(u"the saves of a user are not a list"_s);
            continue;
        }
        const QJsonArray entries = user.value().toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // toObject on a non-object yields an empty object; the isObject test in the condition
            // below rejects such an entry.
            const QJsonObject entry = entries.at(i).toObject();
            std::optional<RecordSave> save = RecordSave::fromJson(entry);
            const std::optional<qint64> keptAt = keptAtOf(entry.value(u"keptAt"_s));
            const QJsonValue refused = entry.value(u"refused"_s);
            // Beyond its shape, an entry must sit under the user its own "id" names; an entry
            // listed under the wrong user is skipped.
            if (!entries.at(i).isObject() || !save || !keptAt || userOf(*save) != user.key() ||
                !(refused.isUndefined() || refused.isString())) {
                wrong(u"entry %1 of a user's saves is not a kept save"_s.arg(i));
                continue;
            }
            if (save->idempotencyKey.isEmpty()) {
                save->idempotencyKey = RecordSave::newKey();
                file.keysGiven = true;
            }
            file.saves.append({user.key(), *keptAt, *save, refused.toString()});
        }
    }
    return file;
}

QByteArray KeptSavesFile::write(const QList<KeptSave>& saves) {
    QJsonObject users;
    for (const KeptSave& kept : saves) {
        QJsonObject entry = kept.save.toJson();
        // Written as a double; read only accepts whole values up to 2^53, so a keptAt in that
        // range reads back exactly.
        entry.insert(u"keptAt"_s, double(kept.keptAt));
        if (!kept.refused.isEmpty())
            entry.insert(u"refused"_s, kept.refused);
        // Reading the user's list, appending and inserting it back keeps the saves of each user in
        // the order given.
        QJsonArray list = users.value(kept.userId).toArray();
        list.append(entry);
        users.insert(kept.userId, list);
    }
    return QJsonDocument(QJsonObject{{u"version"_s, 1}, {u"users"_s, users}}).toJson();
}

} // namespace kobalin
