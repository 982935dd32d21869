// The pages of a finished attempt or of a past record narrowed to the questions answered wrongly or not at all.
// Sections and questions are the plain values the pager shows; a question is right when the answer list holds
// an entry with its title and its correctChoiceIndex.
#pragma once

#include <QJsonArray>
#include <QVariantList>

namespace kobalin::wronganswers {

// The sections with only their wrong or unanswered questions, in order; sections left empty go. When a
// section's first question goes, its directions and passage pictures move to the first question kept, so the
// page still shows its passage.
QVariantList sections(const QVariantList& sections, const QJsonArray& answers);
// How many questions of `sections` are wrong or unanswered.
int count(const QVariantList& sections, const QJsonArray& answers);

} // namespace kobalin::wronganswers
