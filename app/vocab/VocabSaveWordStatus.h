// The outcome of saving or deleting a saved word.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

struct VocabSaveWordStatus {
    QString status; // "success", or the reason of the failure shown to the learner

    // "status" must be present as text.
    static std::optional<VocabSaveWordStatus> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const VocabSaveWordStatus&, const VocabSaveWordStatus&) = default;
};

// What a save or delete request yields: the statuses of the answer, or, when the request failed, none and the
// failure's text.
struct VocabSaveWordResult {
    QList<VocabSaveWordStatus> statuses;
    QString failure;

    bool succeeded() const { return !statuses.isEmpty() && statuses.first().status == QLatin1String("success"); }
    // What the failure dialog names: the first status, or the failure's text when the answer carried none.
    QString shownStatus() const { return statuses.isEmpty() ? failure : statuses.first().status; }
};

} // namespace kobalin
