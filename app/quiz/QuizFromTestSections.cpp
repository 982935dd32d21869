/*
 * Derives a section's quiz title from its first and last questions, gathers the titles of taken
 * quizzes from record ids, checks a loaded test, and filters sections by whether their title was
 * taken.
 */
#include "quiz/QuizFromTestSections.h"

namespace kobalin {

std::optional<QString> quizFromTestTitle(const QuizTopSectionDataAndQuestionDetailsModel& section) {
    if (section.quizDetails.isEmpty())
        return std::nullopt;
    // A section with a single question "Question 2" gets the title "Question 2 - Question 2".
    return section.quizDetails.first().title.toString() + QStringLiteral(" - ") +
           section.quizDetails.last().title.toString();
}

QSet<QString> takenQuizTitles(const QList<FinishQuizModel>& records) {
    QSet<QString> titles;
    for (const FinishQuizModel& record : records)
        titles.insert(record.id);
    return titles;
}

// error must not be null; it is written only when the check fails.
bool checkQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, QString* error) {
    if (sections.isEmpty()) {
        *error = QStringLiteral("the test has no sections");
        return false;
    }
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (sections.at(i).quizDetails.isEmpty()) {
            *error = QStringLiteral("section %1 of the test has no questions").arg(i + 1);
            return false;
        }
    }
    return true;
}

QList<QuizTopSectionDataAndQuestionDetailsModel>
selectQuizFromTestSections(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, const QSet<QString>& taken,
                           bool showDone) {
    QList<QuizTopSectionDataAndQuestionDetailsModel> selected;
    for (const QuizTopSectionDataAndQuestionDetailsModel& section : sections) {
        const std::optional<QString> title = quizFromTestTitle(section);
        // A section without a title is never done, so it is always kept when showDone is false.
        const bool done = title && taken.contains(*title);
        if (done == showDone)
            selected.append(section);
    }
    return selected;
}

} // namespace kobalin
