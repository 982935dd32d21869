// The four answer choices of a question, kept as the JSON values the content holds (normally texts).
#pragma once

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

    friend bool operator==(const Choice&, const Choice&) = default;
};

} // namespace kobalin
