// How test content becomes pages: the catalogue order, the grouping of a Listening test's single questions into
// the pages of the TOEIC Listening parts, and the order of pages by their first question's number.
#pragma once

#include "content/ActualListeningQuestionDetailModel.h"
#include "content/ActualTestTitleDataModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

using Section = QuizTopSectionDataAndQuestionDetailsModel;

// Highest `index` first. Tests without an index keep their order after those with one.
void sortCatalogue(QList<ActualTestTitleDataModel>& tests);

// Pages of 6 (Part 1), 8, 7, 10 (Part 2), then threes (Parts 3 and 4): 27 pages from the first 100 questions.
// Fewer than 100 questions is a failure; questions after the 100th are not used.
std::optional<QList<Section>> groupListeningQuestions(const QList<ActualListeningQuestionDetailModel>& questions,
                                                      QString* error);

// Orders sections by the number in their first question's label ("Question 12" → 12), lowest first. A label
// whose rest is not a whole number, or a section without questions, is a failure and leaves the list unchanged.
bool orderByFirstQuestion(QList<Section>& sections, QString* error);

} // namespace kobalin
