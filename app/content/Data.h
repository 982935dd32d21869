// The records held by one finished-quiz entry.
#pragma once

#include "content/AnswerRecordModel.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

struct Data {
    Q_GADGET
    Q_PROPERTY(QList<kobalin::AnswerRecordModel> timestamp MEMBER timestamp)
public:
    QList<AnswerRecordModel> timestamp; // read from the list under the key "timestamp"

    // "timestamp" must be a list whose every element is a readable AnswerRecordModel.
    static std::optional<Data> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const Data&, const Data&) = default;
};

} // namespace kobalin
