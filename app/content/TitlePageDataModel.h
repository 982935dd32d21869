// One quiz in a part's quiz catalogue. Text members are null QStrings when their key is absent (or JSON null).
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kobalin {

struct TitlePageDataModel {
    Q_GADGET
    Q_PROPERTY(QVariant quizNumber READ quizNumberValue)
    Q_PROPERTY(QString testSection MEMBER testSection)
    Q_PROPERTY(QString quizContestID MEMBER quizContestID)
    Q_PROPERTY(QString quizLink MEMBER quizLink)
public:
    std::optional<qint64> quizNumber; // number within its part; orders the list and labels the card
    QString testSection;              // short description under the number
    QString quizContestID;            // a finished-quiz record whose `id` equals it marks the quiz finished
    QString quizLink;                 // the quiz's content identifier is formed from it

    // "Part", "testSection", "description", "quizContestID" and "quizLink" must be text or absent, "quizNumber"
    // a whole number or absent; any other JSON type fails the whole record. "Part" and "description" are not kept.
    static std::optional<TitlePageDataModel> fromJson(const QJsonObject& object, QString* error);

    // `quizNumber` for QML: a number, or an invalid variant when absent.
    QVariant quizNumberValue() const { return quizNumber ? QVariant(*quizNumber) : QVariant(); }

    friend bool operator==(const TitlePageDataModel&, const TitlePageDataModel&) = default;
};

} // namespace kobalin
