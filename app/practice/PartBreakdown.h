// Correct answers per TOEIC part of a section, from a score list.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kobalin {

struct PartResult {
    int correct = 0;
    int total = 0;
    QString caption;

    // {correct, total, caption}, as the result cells read it.
    QVariantMap forQml() const;

    friend bool operator==(const PartResult&, const PartResult&) = default;
};

// A score entry's question number: its "title" with "Question " removed, read as a whole number; none when the
// title carries no number.
std::optional<int> questionNumber(const QJsonObject& entry);

// Listening gives Parts 1–4, Reading Parts 5–7, in order. Each entry's score (0 or 1, as answersheet::scoresOf
// reads it) counts toward the first part whose
// question range holds its number; an entry whose title carries no number, or whose number is above 100, counts
// nowhere. Totals are the parts' question counts, so unanswered questions lower the share.
QList<PartResult> partBreakdown(const QJsonArray& scores, bool listening);

// The index in partBreakdown's list of the part that holds question `number`; none above 100.
std::optional<qsizetype> partIndexOf(int number, bool listening);

// Whole-number percentage, the remainder dropped (2 of 6 gives 33).
int accuracyPercent(int correct, int total);

} // namespace kobalin
