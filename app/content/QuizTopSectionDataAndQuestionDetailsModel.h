// One section of questions shown as one page: a quiz's content, a Reading test section, or a group of
// Listening questions.
#pragma once

#include "content/Questions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

struct QuizTopSectionDataAndQuestionDetailsModel {
    Q_GADGET
    Q_PROPERTY(QJsonValue audioLinkNoDirection MEMBER audioLinkNoDirection)
    Q_PROPERTY(QList<kobalin::Questions> quizDetails MEMBER quizDetails)
public:
    // The section's audio without the spoken directions (a text link when present; "nil" for Listening test
    // sections built from single questions).
    QJsonValue audioLinkNoDirection{QJsonValue::Undefined};
    QList<Questions> quizDetails; // in payload order

    // Fails when "quizDetails" is missing, not a list, or holds an element that is not a readable question.
    // The other keys of a section ("quizContentID", "quizName", "audioLink", ...) are not kept.
    static std::optional<QuizTopSectionDataAndQuestionDetailsModel> fromJson(const QJsonObject& object, QString* error);
    // The same read from the JSON text (JsonPull.h); nothing when the reading gives up.
    static std::optional<QuizTopSectionDataAndQuestionDetailsModel> fromJson(JsonPull& json);

    friend bool operator==(const QuizTopSectionDataAndQuestionDetailsModel&,
                           const QuizTopSectionDataAndQuestionDetailsModel&) = default;
};

} // namespace kobalin
