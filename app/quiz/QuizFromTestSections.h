// Which sections of a test are offered as quizzes: a section is "done" when a quiz-from-test record carries its
// title, the title of its first question, " - ", and the title of its last question.
#pragma once

#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kobalin {

// "Question 1 - Question 3": the titles of the first and last questions. A section without questions has none.
std::optional<QString> quizFromTestTitle(const QuizTopSectionDataAndQuestionDetailsModel& section);

// The `id` values of the records: the titles of the quizzes taken.
QSet<QString> takenQuizTitles(const QList<FinishQuizModel>& records);

// Whether a loaded test can be offered as quizzes: it has sections and each has questions; else `error` says why.
bool checkQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, QString* error);

// The done sections (title among `taken`) when `showDone` is set, else the others, both in section order.
// A section without questions has no title and is never done.
QList<QuizTopSectionDataAndQuestionDetailsModel>
selectQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, const QSet<QString>& taken,
                           bool showDone);

} // namespace kobalin
