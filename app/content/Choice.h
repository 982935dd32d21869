// The four answer choices of a question, kept as the JSON values the content holds (normally texts).
#pragma once

#include "content/JsonPull.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

struct Choice {
    Q_GADGET
    Q_PROPERTY(QJsonValue A MEMBER A)
    Q_PROPERTY(QJsonValue B MEMBER B)
    Q_PROPERTY(QJsonValue C MEMBER C)
    Q_PROPERTY(QJsonValue D MEMBER D)
public:
    QJsonValue A{QJsonValue::Undefined};
    QJsonValue B{QJsonValue::Undefined};
    QJsonValue C{QJsonValue::Undefined};
    QJsonValue D{QJsonValue::Undefined}; // a TOEIC Part 2 (question-response) item has only three real choices

    // Takes "A".."D" as they are; any object is readable.
    static std::optional<Choice> fromJson(const QJsonObject& object, QString* error);
    // The same read from the JSON text (JsonPull.h); nothing when the reading gives up.
    static std::optional<Choice> fromJson(JsonPull& json);
    // For a record read from the JSON text: when `key` is "choice", reads its value into `choice` and sets `read`
    // (the reading gives up when the value is not an object or the key comes twice); false for any other key.
    static bool readMember(JsonPull& json, QByteArrayView key, Choice& choice, bool& read);

    friend bool operator==(const Choice&, const Choice&) = default;
};

} // namespace kobalin
