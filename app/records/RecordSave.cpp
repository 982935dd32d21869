/*
 * Builds, reads back and persists one record save. Each member is kept as a name with its
 * already-serialised JSON bytes, so the body can be replayed byte for byte. add() serialises a
 * value once, fields() hands those bytes to OrderedJson unchanged, and value() parses them back on
 * demand. toJson and fromJson store members as pairs of strings. fromJson rejects any object whose
 * endpoint, key or member text would not rebuild a sendable save.
 */
#include "records/RecordSave.h"

#include <QJsonArray>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kobalin {

RecordSave& RecordSave::add(const QString& name, const QJsonValue& value) {
    return addRaw(name, compactJson(value));
}

RecordSave& RecordSave::add(const QString& name, const OrderedJson& object) {
    return addRaw(name, object.toJson());
}

// Duplicate names are appended in order, not replaced.
RecordSave& RecordSave::addRaw(const QString& name, const QByteArray& json) {
    members.append({name, json});
    return *this;
}

OrderedJson RecordSave::fields() const {
    OrderedJson json;
    for (const auto& [name, text] : members)
        json.addRaw(name, text);
    return json;
}

QJsonValue RecordSave::value(const QString& name) const {
    // Matches are tried in order: an unreadable one is skipped, so a later member with the same
    // name can still answer.
    for (const auto& [member, text] : members) {
        if (member != name)
            continue;
        if (const std::optional<QJsonValue> read = parseJsonValue(text))
            return *read;
    }
    return QJsonValue(QJsonValue::Undefined);
}

bool RecordSave::knownEndpoint(const QString& endpoint) {
    return endpoint == "save"_L1 || endpoint == "save-quiz-from-test"_L1;
}

QString RecordSave::newKey() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool RecordSave::validKey(const QString& key) {
    // The length check rejects the 38-character braced form that QUuid::fromString would also
    // accept, so only the bare 36-character form passes.
    return key.size() == 36 && !QUuid::fromString(key).isNull();
}

QJsonObject RecordSave::toJson() const {
    QJsonArray list;
    for (const auto& [name, text] : members)
        list.append(QJsonArray{name, QString::fromUtf8(text)});
    QJsonObject object{{u"endpoint"_s, endpoint}, {u"members"_s, list}};
    if (!idempotencyKey.isEmpty())
        object.insert(u"idempotencyKey"_s, idempotencyKey);
    return object;
}

std::optional<RecordSave> RecordSave::fromJson(const QJsonObject& object) {
    const QJsonValue endpoint = object.value(u"endpoint"_s);
    const QJsonValue list = object.value(u"members"_s);
    if (!endpoint.isString() || !knownEndpoint(endpoint.toString()) || !list.isArray())
        return std::nullopt;
    const QJsonValue key = object.value(u"idempotencyKey"_s);
    // A missing key is allowed. A key that is present but not a string, or not a UUID, fails the
    // whole object.
    if (!key.isUndefined() && !(key.isString() && validKey(key.toString())))
        return std::nullopt;
    RecordSave save;
    save.endpoint = endpoint.toString();
    // For an undefined key toString gives an empty string, the same as a save without a key.
    save.idempotencyKey = key.toString();
    for (const QJsonValue& element : list.toArray()) {
        const QJsonArray pair = element.toArray();
        // One malformed pair discards the whole save rather than dropping that member.
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            return std::nullopt;
        const QByteArray text = pair.at(1).toString().toUtf8();
        if (!parseJsonValue(text))
            return std::nullopt;
        save.addRaw(pair.at(0).toString(), text);
    }
    return save;
}

} // namespace kobalin
