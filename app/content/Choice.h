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
    // A question read from the JSON text: `members` take their values as they stand and "choice", which must be
    // there, is read into the record's `choice`. Nothing when the reading gives up (it does when "choice" is
    // missing, comes twice or is not an object).
    template <typename Record, std::size_t count>
    static std::optional<Record> readQuestion(JsonPull& json, const JsonPull::Member<Record> (&members)[count]) {
        return json.readRecord(members, "choice", [&json](Record& record) {
            if (std::optional<Choice> value = fromJson(json))
                record.choice = *std::move(value);
        });
    }

    friend bool operator==(const Choice&, const Choice&) = default;
};

} // namespace kobalin
