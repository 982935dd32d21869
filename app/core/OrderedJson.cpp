#include "core/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kobalin {

QByteArray compactJson(const QJsonValue& value) {
    // QJsonDocument only serialises containers: wrap the value in an array and take the brackets off.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<QJsonValue> parseJsonValue(const QByteArray& text) {
    // A JSON document holds only lists and objects: read the text as the one element of a list.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().at(0);
}

namespace {
QByteArray member(const QString& key, const QByteArray& value) {
    return compactJson(key) + ':' + value;
}
} // namespace

OrderedJson& OrderedJson::add(const QString& key, const QJsonValue& value) {
    m_members.append(member(key, compactJson(value)));
    return *this;
}

OrderedJson& OrderedJson::add(const QString& key, const OrderedJson& object) {
    m_members.append(member(key, object.toJson()));
    return *this;
}

OrderedJson& OrderedJson::add(const QString& key, const QList<OrderedJson>& objects) {
    QList<QByteArray> items;
    items.reserve(objects.size());
    for (const OrderedJson& object : objects)
        items.append(object.toJson());
    m_members.append(member(key, '[' + items.join(',') + ']'));
    return *this;
}

OrderedJson& OrderedJson::addRaw(const QString& key, const QByteArray& json) {
    m_members.append(member(key, json));
    return *this;
}

QByteArray OrderedJson::toJson() const {
    return '{' + m_members.join(',') + '}';
}

} // namespace kobalin
