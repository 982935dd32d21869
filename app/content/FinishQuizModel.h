// All attempt records of one test, quiz or quiz title.
#pragma once

#include "content/Data.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

struct FinishQuizModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(kobalin::Data data MEMBER data)
public:
    QString id; // the test or quiz identifier, or the quiz title of quiz-from-test records
    Data data;

    // "id" must be text and "data" an object readable as Data.
    static std::optional<FinishQuizModel> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const FinishQuizModel&, const FinishQuizModel&) = default;
};

} // namespace kobalin
