/*
 * A Part 2 question always gets the mark line, so three choices and no picture. A Part 3 question
 * whose text lacks the mark line gets four choices.
 */
#include "practice/ListeningQuestionForm.h"

namespace kobalin {

ListeningQuestionForm ListeningQuestionForm::of(const QString& sectionName, const QVariant& quizQuestion) {
    ListeningQuestionForm form;
    if (sectionName == QLatin1String("Part 2")) {
        form.questionLine = QString::fromLatin1(markLine);
        form.showsPicture = false;
    } else if (sectionName != QLatin1String("Part 1") && quizQuestion.isValid() && !quizQuestion.isNull()) {
        form.questionLine = quizQuestion.toString();
    }
    form.choiceCount = form.questionLine.contains(QLatin1String(markLine)) ? 3 : 4;
    return form;
}

} // namespace kobalin
