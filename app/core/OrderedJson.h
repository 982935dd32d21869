// A JSON object that keeps its members in insertion order. Request bodies are written with it so that the bytes
// on the wire follow the member order the services document (QJsonObject sorts its keys).
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

class OrderedJson {
public:
    OrderedJson& add(const QString& key, const QJsonValue& value);
    OrderedJson& add(const QString& key, const OrderedJson& object);
    OrderedJson& add(const QString& key, const QList<OrderedJson>& objects);
    // A member whose value is already compact JSON text.
    OrderedJson& addRaw(const QString& key, const QByteArray& json);

    // Compact JSON text of the object, members in insertion order.
    QByteArray toJson() const;

private:
    QList<QByteArray> m_members; // each already serialised as "key":value
};

// Compact JSON text of one value (string escaping and number form as QJsonDocument writes them).
QByteArray compactJson(const QJsonValue& value);

// The one JSON value that `text` holds (a text, number, literal, list or object); nothing when it is not JSON or
// holds more than one value.
std::optional<QJsonValue> parseJsonValue(const QByteArray& text);

} // namespace kobalin
