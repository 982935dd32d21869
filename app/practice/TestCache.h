// The resume record of an unfinished full test: which test, the answer sheet after the last answer, the play
// position of the Listening programme, the seconds left on the Reading clock and the questions the learner flagged.
// Stored as JSON text under the preference "testCache"; one record exists at a time. Records written before flags
// existed have no "flaggedQuestions" and resume with none.
#pragma once

#include "core/OrderedJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kobalin {

struct TestCache {
    Q_GADGET
    Q_PROPERTY(QString title READ titleText)
    Q_PROPERTY(QJsonArray realTestUserAnswer READ answers)
    Q_PROPERTY(QJsonArray realTestUserScore READ scores)
    Q_PROPERTY(QString audioRemain READ audioRemainText)
    Q_PROPERTY(QString timeRemain READ timeRemainText)
    Q_PROPERTY(QStringList flaggedQuestions READ flags)
public:
    std::optional<QString> title;                 // the test's `title`
    std::optional<QJsonArray> realTestUserAnswer; // answer entries {"title", "choiceIndex"}
    std::optional<QJsonArray> realTestUserScore;  // score entries {"title", "score"}
    std::optional<QString> audioRemain;           // e.g. "0:12:05.340000"
    std::optional<QString> timeRemain;            // seconds left in decimal, or ""
    std::optional<QJsonArray> flaggedQuestions;   // labels of the flagged questions; written only when there are any

    // The keys in the order above; entries keep "title" first.
    OrderedJson toJson() const;
    // Fails when a present key holds the wrong JSON type (not text, not a list).
    static std::optional<TestCache> fromJson(const QJsonObject& object, QString* error);

    // Absent fields read as "" or an empty list (for QML and for resuming).
    QString titleText() const { return title.value_or(QString()); }
    QJsonArray answers() const { return realTestUserAnswer.value_or(QJsonArray()); }
    QJsonArray scores() const { return realTestUserScore.value_or(QJsonArray()); }
    QString audioRemainText() const { return audioRemain.value_or(QString()); }
    QString timeRemainText() const { return timeRemain.value_or(QString()); }
    // The flagged labels; an element that is not text is left out.
    QStringList flags() const;

    friend bool operator==(const TestCache&, const TestCache&) = default;
};

// A play position as hours:minutes:seconds.microseconds, hours unpadded (0:12:05.340000).
QString audioPositionText(qint64 milliseconds);
// The position a stored text names: split at ":", the last piece is seconds (a decimal number), the one before
// it minutes and the one before that hours, where present; counted in whole microseconds after rounding and
// returned in milliseconds. Nothing when a piece is not a number.
std::optional<qint64> audioPositionFromText(const QString& text);

} // namespace kobalin
