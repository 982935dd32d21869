// Correct answers per TOEIC part of a section, from a score list.
#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

namespace kobalin {

struct PartResult {
    int correct = 0;
    int total = 0;
    QString caption;

    friend bool operator==(const PartResult&, const PartResult&) = default;
};

// Listening gives Parts 1–4, Reading Parts 5–7, in order. Each entry's score counts toward the first part whose
// question range holds its number; an entry whose title carries no number, or whose number is above 100, counts
// nowhere. Totals are the parts' question counts, so unanswered questions lower the share.
QList<PartResult> partBreakdown(const QJsonArray& scores, bool listening);

// Whole-number percentage, the remainder dropped (2 of 6 gives 33).
int accuracyPercent(int correct, int total);

} // namespace kobalin
