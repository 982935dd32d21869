/*
 * Builds JSON text by concatenation. Each add turns its value or nested builder into compact text
 * at once and stores it, and toJson joins the stored pieces in the order they were added. A nested
 * builder is serialised when it is added, so later changes to it are not seen.
 */
#include "JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kobalin::service {

QByteArray jsonText(const QJsonValue& value) {
    // QJsonDocument writes only arrays and objects; wrap the value and cut the brackets off again.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For the string "a" the wrapped text is ["a"]; cutting off the first and last byte leaves "a"
    // with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

JsonArrayText& JsonArrayText::add(const QJsonValue& value) {
    m_items.append(jsonText(value));
    return *this;
}

JsonArrayText& JsonArrayText::add(const JsonObjectText& object) {
    m_items.append(object.toJson());
    return *this;
}

JsonArrayText& JsonArrayText::add(const JsonArrayText& array) {
    m_items.append(array.toJson());
    return *this;
}

JsonArrayText& JsonArrayText::addRaw(const QByteArray& json) {
    m_items.append(json);
    return *this;
}

QByteArray JsonArrayText::toJson() const {
    return '[' + m_items.join(',') + ']';
}

JsonObjectText& JsonObjectText::add(const QString& key, const QJsonValue& value) {
    return addRaw(key, jsonText(value));
}

JsonObjectText& JsonObjectText::add(const QString& key, const JsonObjectText& object) {
    return addRaw(key, object.toJson());
}

JsonObjectText& JsonObjectText::add(const QString& key, const JsonArrayText& array) {
    return addRaw(key, array.toJson());
}

JsonObjectText& JsonObjectText::addRaw(const QString& key, const QByteArray& json) {
    // The key goes through jsonText, so quotes and control characters in it are escaped. Duplicate
    // keys are appended, not merged.
    m_members.append(jsonText(key) + ':' + json);
    return *this;
}

QByteArray JsonObjectText::toJson() const {
    return '{' + m_members.join(',') + '}';
}

} // namespace kobalin::service
