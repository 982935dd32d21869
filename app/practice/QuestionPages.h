// The question pages of an attempt seen through its answer sheet and flags: the pages narrowed to the questions
// answered wrongly or not at all, or to the flagged ones; how many questions are blank; and the cells of the
// question map. Sections and questions are the plain values the pager shows; a question is right when the answer
// list holds an entry with its title and its correctChoiceIndex.
#pragma once

#include <QJsonArray>
#include <QStringList>
#include <QVariantList>

namespace kobalin::questionpages {

// The sections with only their wrong or unanswered questions, in order; sections left empty go. When a
// section's first question goes, its directions and passage pictures move to the first question kept, so the
// page still shows its passage.
QVariantList wrongOnly(const QVariantList& sections, const QJsonArray& answers);
// How many questions of `sections` are wrong or unanswered.
int wrongCount(const QVariantList& sections, const QJsonArray& answers);
// The sections narrowed like wrongOnly, to the questions whose title is among `flags`.
QVariantList flaggedOnly(const QVariantList& sections, const QStringList& flags);
// How many questions of `sections` are among `flags`.
int flaggedCount(const QVariantList& sections, const QStringList& flags);
// The labels of the questions of `sections` that have no readable answer entry, in page order.
QStringList blankLabels(const QVariantList& sections, const QJsonArray& answers);
// How many questions of `sections` have no readable answer entry.
int blankCount(const QVariantList& sections, const QJsonArray& answers);
// One cell per question, in page order: {label, number, page, answered, flagged, name}. The number is the one in
// the label ("Question 37" gives 37); a label without one gives the question's place, counted from 1. The name is
// what a screen reader reads: "ข้อ 37 ตอบแล้ว" or "ข้อ 37 ยังไม่ได้ตอบ", followed by ", ติดธง" when flagged.
QVariantList mapCells(const QVariantList& sections, const QJsonArray& answers, const QStringList& flags);

} // namespace kobalin::questionpages
