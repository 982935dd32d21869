// One question of a Listening test as the Listening content request delivers it. The members are untyped JSON
// values taken as they are; only "choice" is checked.
#pragma once

#include "content/Choice.h"
#include "content/Questions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kobalin {

struct ActualListeningQuestionDetailModel {
    QJsonValue questionContentID{QJsonValue::Undefined};
    QJsonValue title{QJsonValue::Undefined};  // the label, "Question " and the number
    QJsonValue imgURL{QJsonValue::Undefined}; // "nil" when the question has no picture
    QJsonValue questionText{QJsonValue::Undefined};
    QJsonValue correctChoice{QJsonValue::Undefined};
    QJsonValue correctChoiceIndex{QJsonValue::Undefined};
    QJsonValue answerScript{QJsonValue::Undefined};
    QJsonValue questionAudio{QJsonValue::Undefined};
    Choice choice;

    // Fails when "choice" is missing or not an object. "questionNumber" is not kept.
    static std::optional<ActualListeningQuestionDetailModel> fromJson(const QJsonObject& object, QString* error);
    // The same read from the JSON text (JsonPull.h); nothing when the reading gives up.
    static std::optional<ActualListeningQuestionDetailModel> fromJson(JsonPull& json);

    // The question in the form the pages use; the Reading-only members carry "nil" (pictures of a passage,
    // the description) or stay absent (Thai pictures, "quesionNumber").
    Questions toQuestions() const;

    friend bool operator==(const ActualListeningQuestionDetailModel&,
                           const ActualListeningQuestionDetailModel&) = default;
};

} // namespace kobalin
