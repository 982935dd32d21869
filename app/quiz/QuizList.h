// Which quizzes of a part's catalogue the quiz list offers: those the learner has not finished, in quiz order.
#pragma once

#include "content/FinishQuizModel.h"
#include "content/TitlePageDataModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kobalin {

// The first of "quizNumber", "testSection" and "quizLink" that a catalogue entry lacks; without all three a quiz
// cannot be ordered, labelled or opened.
std::optional<QString> missingQuizField(const TitlePageDataModel& quiz);

// The entries that have all three fields and whose `quizContestID` is not the `id` of a finished record (exact
// texts), ordered by `quizNumber`, lowest first; entries with the same number keep their catalogue order. Each
// entry left out for a missing field adds a line to `leftOut` naming the quiz and the field.
QList<TitlePageDataModel> quizzesToTake(const QList<TitlePageDataModel>& titles, const QList<FinishQuizModel>& finished,
                                        QStringList* leftOut);

} // namespace kobalin
