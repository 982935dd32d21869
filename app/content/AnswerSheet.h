// The answer sheet's lists: answer entries {"title": label, "choiceIndex": 1-4} and score entries
// {"title": label, "score": 0 or 1}, at most one entry per label, ordered by label as text (so "Question 10"
// comes before "Question 2"). The lists stay plain JSON because past records bring them back as the server
// stored them.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace kobalin::answersheet {

QJsonObject answerEntry(const QString& label, int choiceIndex);
QJsonObject scoreEntry(const QString& label, int score);

// Removes every entry whose "title" equals the new entry's, appends the new one and sorts by "title" as text,
// ascending (UTF-16 code units, stable).
void putEntry(QJsonArray& list, const QJsonObject& entry);

// The score of every entry of a score list, in order: 1 or 0 when the entry's "score" is that number. Anything else
// (an entry that is not an object, a score that is not a number, any other number) reads as 0, and one log line
// says how many entries of the list did.
QList<int> scoresOf(const QJsonArray& scores);

// The number of correct answers: the sum of scoresOf, so never more than the number of entries; 0 for an empty
// list.
int totalCorrect(const QJsonArray& scores);

// Compact JSON of a list with "title" written first in every entry, then the other members; the form the
// services and the resume record keep.
QByteArray listToJson(const QJsonArray& list);

} // namespace kobalin::answersheet
