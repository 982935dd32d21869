// One question in the form every question page, answer review and saved answer uses. The members are the JSON
// values as the content holds them (absent keys are undefined); the screens expect text everywhere except
// `correctChoiceIndex` (a whole number 1-4) and `choice`. The text "nil" means there is nothing to show.
#pragma once

#include "content/Choice.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

struct Questions {
    Q_GADGET
    Q_PROPERTY(QJsonValue quizContentID MEMBER quizContentID)
    Q_PROPERTY(QJsonValue title MEMBER title)
    Q_PROPERTY(QJsonValue imgURL MEMBER imgURL)
    Q_PROPERTY(QJsonValue questionAudio MEMBER questionAudio)
    Q_PROPERTY(QJsonValue correctChoice MEMBER correctChoice)
    Q_PROPERTY(QJsonValue correctChoiceIndex MEMBER correctChoiceIndex)
    Q_PROPERTY(QJsonValue answerScript MEMBER answerScript)
    Q_PROPERTY(kobalin::Choice choice MEMBER choice)
    Q_PROPERTY(QJsonValue quizQuestion MEMBER quizQuestion)
    Q_PROPERTY(QJsonValue questionDescription MEMBER questionDescription)
    Q_PROPERTY(QJsonValue imgURL1 MEMBER imgURL1)
    Q_PROPERTY(QJsonValue imgURL2 MEMBER imgURL2)
    Q_PROPERTY(QJsonValue imgURL3 MEMBER imgURL3)
    Q_PROPERTY(QJsonValue thaiImgURL1 MEMBER thaiImgURL1)
    Q_PROPERTY(QJsonValue thaiImgURL2 MEMBER thaiImgURL2)
    Q_PROPERTY(QJsonValue thaiImgURL3 MEMBER thaiImgURL3)
    Q_PROPERTY(QJsonValue quesionNumber MEMBER quesionNumber)
public:
    QJsonValue quizContentID{QJsonValue::Undefined}; // saved answers are keyed by it
    QJsonValue title{QJsonValue::Undefined};         // the label, "Question " and the number
    QJsonValue imgURL{QJsonValue::Undefined};        // picture of a Listening question
    QJsonValue questionAudio{QJsonValue::Undefined};
    QJsonValue correctChoice{QJsonValue::Undefined}; // the correct answer as shown to the user
    QJsonValue correctChoiceIndex{QJsonValue::Undefined};
    QJsonValue answerScript{QJsonValue::Undefined};
    Choice choice;
    QJsonValue quizQuestion{QJsonValue::Undefined};
    QJsonValue questionDescription{QJsonValue::Undefined}; // directions or passage above a Reading question
    QJsonValue imgURL1{QJsonValue::Undefined};
    QJsonValue imgURL2{QJsonValue::Undefined};
    QJsonValue imgURL3{QJsonValue::Undefined};
    QJsonValue thaiImgURL1{QJsonValue::Undefined}; // pictures of the passage's Thai translation
    QJsonValue thaiImgURL2{QJsonValue::Undefined};
    QJsonValue thaiImgURL3{QJsonValue::Undefined};
    QJsonValue quesionNumber{QJsonValue::Undefined}; // the services spell the key without the second t

    // Fails when "choice" is missing or not an object.
    static std::optional<Questions> fromJson(const QJsonObject& object, QString* error);
    // The same read from the JSON text (JsonPull.h); nothing when the reading gives up.
    static std::optional<Questions> fromJson(JsonPull& json);

    friend bool operator==(const Questions&, const Questions&) = default;
};

} // namespace kobalin
