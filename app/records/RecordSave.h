// One save of an attempt record as it goes on the wire: the endpoint, the body's members in the order sent, each
// already written as JSON text, and the idempotency key sent as the header "Idempotency-Key" so that the service
// stores the save once however often it arrives. A save that is kept to be sent again goes out byte for byte, key
// included, as it first did.
#pragma once

#include "core/OrderedJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace kobalin {

struct RecordSave {
    QString endpoint;                              // under the record paths: "save" or "save-quiz-from-test"
    QList<std::pair<QString, QByteArray>> members; // name and JSON text
    QString idempotencyKey;                        // a UUID without braces; empty until one is given

    // A new idempotency key.
    static QString newKey();
    // Whether `key` has the form of one: a UUID without braces.
    static bool validKey(const QString& key);

    RecordSave& add(const QString& name, const QJsonValue& value);
    RecordSave& add(const QString& name, const OrderedJson& object);
    RecordSave& addRaw(const QString& name, const QByteArray& json);

    // The body's fields, for ServiceClient.
    OrderedJson fields() const;
    // A member's value read back; undefined when absent or unreadable.
    QJsonValue value(const QString& name) const;

    // The endpoints a save goes to.
    static bool knownEndpoint(const QString& endpoint);

    // {"endpoint": text, "members": [[name, JSON text], ...], "idempotencyKey": text}, the form kept on disk (the
    // key only when there is one).
    QJsonObject toJson() const;
    // Nothing when `object` is not of that form, when its endpoint is not a known one (the endpoint becomes part of
    // the address), when a member's text is not exactly one JSON value (it goes into the body as it stands) or when
    // a key is there but not a UUID (it goes into a header). A missing key (files of earlier versions) reads as
    // empty.
    static std::optional<RecordSave> fromJson(const QJsonObject& object);

    friend bool operator==(const RecordSave&, const RecordSave&) = default;
};

} // namespace kobalin
