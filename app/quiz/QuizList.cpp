/*
 * Drops catalogue entries that lack a required field, reporting each one to leftOut, then drops
 * those already finished, and sorts the rest by quiz number.
 */
#include "quiz/QuizList.h"

#include <QSet>

#include <algorithm>

namespace kobalin {

std::optional<QString> missingQuizField(const TitlePageDataModel& quiz) {
    // The fields are checked in this order, so an entry lacking several of them is reported only
    // for the first.
    if (!quiz.quizNumber)
        return QStringLiteral("quizNumber");
    if (quiz.testSection.isNull())
        return QStringLiteral("testSection");
    if (quiz.quizLink.isNull())
        return QStringLiteral("quizLink");
    return std::nullopt;
}

QList<TitlePageDataModel> quizzesToTake(const QList<TitlePageDataModel>& titles, const QList<FinishQuizModel>& finished,
                                        QStringList* leftOut) {
    QSet<QString> finishedIds;
    for (const FinishQuizModel& record : finished)
        finishedIds.insert(record.id);
    QList<TitlePageDataModel> quizzes;
    for (const TitlePageDataModel& quiz : titles) {
        // An incomplete entry is reported even when it was finished; only complete entries are
        // checked against the finished ids. leftOut must not be null.
        if (const std::optional<QString> missing = missingQuizField(quiz))
            leftOut->append(
                QStringLiteral("quiz \"%1\" has no %2; left out of the list").arg(quiz.quizContestID, *missing));
        else if (!finishedIds.contains(quiz.quizContestID))
            quizzes.append(quiz);
    }
    // Every entry here passed missingQuizField, so each has a quizNumber to dereference;
    // stable_sort keeps catalogue order among equal numbers.
    std::stable_sort(quizzes.begin(), quizzes.end(),
                     [](const auto& a, const auto& b) { return *a.quizNumber < *b.quizNumber; });
    return quizzes;
}

} // namespace kobalin
