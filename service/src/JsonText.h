// Ordered JSON text. Responses are written with it so that members keep the order in which they are added
// (QJsonObject sorts its keys) and stored JSON fragments can be placed into a response unchanged.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace kobalin::service {

class JsonObjectText;

class JsonArrayText {
public:
    JsonArrayText& add(const QJsonValue& value);
    JsonArrayText& add(const JsonObjectText& object);
    JsonArrayText& add(const JsonArrayText& array);
    JsonArrayText& addRaw(const QByteArray& json); // already valid JSON text
    qsizetype size() const { return m_items.size(); }
    QByteArray toJson() const;

private:
    QList<QByteArray> m_items;
};

class JsonObjectText {
public:
    JsonObjectText& add(const QString& key, const QJsonValue& value);
    JsonObjectText& add(const QString& key, const JsonObjectText& object);
    JsonObjectText& add(const QString& key, const JsonArrayText& array);
    JsonObjectText& addRaw(const QString& key, const QByteArray& json); // already valid JSON text
    QByteArray toJson() const;

private:
    QList<QByteArray> m_members; // each serialised as "key":value
};

// Compact JSON text of one value.
QByteArray jsonText(const QJsonValue& value);

} // namespace kobalin::service
