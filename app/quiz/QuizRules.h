// The rules the quiz screens show and run by: how a finished quiz is labelled and counted, and what the test bar
// of a quiz is given (the Reading clock's seconds, the Listening programme's clips).
#pragma once

#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace kobalin::quizrules {

using Section = QuizTopSectionDataAndQuestionDetailsModel;

// A finished quiz's number on its card: its identifier from the twelfth character on. An identifier of eleven
// characters or fewer has no number after its prefix and is shown whole.
QString shownQuizNumber(const QString& id);

// The learner's first attempt recorded for a quiz; nothing when the record holds no attempt.
std::optional<AnswerRecordModel> firstAttempt(const FinishQuizModel& record);
// The correct answers of the first attempt (answersheet::totalCorrect of its scores); 0 without an attempt.
int correctAnswers(const FinishQuizModel& record);

// The Reading clock of a quiz: 40 seconds per question of the section.
int readingSeconds(const Section& section);
// A part quiz plays one recording: the first section's audio without the spoken directions.
QStringList partQuizClips(const QList<Section>& sections);
// A quiz cut from a test plays one clip per question when the section has four questions or more, otherwise the
// first question's clip, which the group shares.
QStringList quizFromTestClips(const Section& section);

// What a quiz runner is given: {"sections": pages, "secondsAllowed": the Reading clock, "links": the Listening
// programme}. Without sections the clock is 0.
QVariantMap runnerInput(const QList<Section>& sections, const QStringList& links);

// The cards of a quiz-from-test grid. Not done: one per section, {"title", "input"}. Done: one per record,
// {"title" (the record's id), "correct", "input"}, without "input" when no section carries the record's title.
// "input" is the runner's input for that one section.
QVariantList quizFromTestCards(const QList<Section>& sections, const QList<FinishQuizModel>& records, bool done);

} // namespace kobalin::quizrules
