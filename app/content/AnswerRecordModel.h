// One saved attempt as the server returns it. The answer and score lists stay parsed JSON: each entry is
// {"title": label, "choiceIndex": 1-4} or {"title": label, "score": 0 or 1}.
#pragma once

#include "content/TimeUse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kobalin {

struct AnswerRecordModel {
    Q_GADGET
    Q_PROPERTY(kobalin::TimeUse timeUse MEMBER timeUse)
    Q_PROPERTY(QVariant timestamp READ timestampValue)
    Q_PROPERTY(QJsonArray lisofanswer MEMBER lisofanswer)
    Q_PROPERTY(QJsonArray lisofscore MEMBER lisofscore)
public:
    TimeUse timeUse;
    std::optional<QString> timestamp; // milliseconds since the Unix epoch in decimal, assigned by the server
    QJsonArray lisofanswer;           // the answer list
    QJsonArray lisofscore;            // the score list

    // "timeUse" must be an object readable as TimeUse, "lisofanswer" and "lisofscore" lists; "timestamp" text or
    // absent.
    static std::optional<AnswerRecordModel> fromJson(const QJsonObject& object, QString* error);

    QVariant timestampValue() const { return timestamp ? QVariant(*timestamp) : QVariant(); }

    friend bool operator==(const AnswerRecordModel&, const AnswerRecordModel&) = default;
};

} // namespace kobalin
