// Which review cards the records Kobalin reads give: the questions of a saved attempt or quiz that were wrong or
// left blank, the starred questions, the saved words. Adding a card that exists keeps its schedule, so a
// question answered right later keeps its card; grading moves it further out.
//
// What a record tells: an attempt's answer list ({"title", "choiceIndex"}) and score list ({"title", "score"})
// hold one entry per question answered, and nothing for a question left blank. A wrong answer is a score entry
// whose "score" is 0. A blank question can only be told from the test's own question labels: where the caller
// has them (the test's content, as after finishing it), every label with neither an answer nor a score entry is a
// card too; without them only the wrong answers are.
#pragma once

#include "study/ReviewCard.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kobalin::cardsource {

// The cards of one attempt of `source` (a test or quiz identifier) saved under `part`: its wrong answers in the
// order of the score list, then its blank questions in the order of `questionLabels` (empty: not known). Each
// card once; nothing without a source.
QList<ReviewCard> fromAttempt(const QString& source, const QString& part, const QJsonArray& answers,
                              const QJsonArray& scores, const QStringList& questionLabels = {});

// The cards of the questions starred in `source` under `part`, given by their titles ("Question 12"), each once;
// nothing without a source (a saved group without its test or quiz cannot be fetched again).
QList<ReviewCard> fromStarred(const QString& source, const QString& part, const QStringList& questionTitles);

// The cards of saved words, one per word in lower case; blank entries give none.
QList<ReviewCard> fromSavedWords(const QStringList& words);

} // namespace kobalin::cardsource
