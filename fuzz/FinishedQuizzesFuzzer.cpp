// Input: a list of finished-quiz records as they come decrypted from the service (or as the quiz-from-test records
// come in clear). Every object is read as a record, as a quiz of a part's catalogue and as a section; the records
// then go through the rules of the finished-quiz cards, the quiz list and the quiz-from-test grid.
#include "FuzzSupport.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TitlePageDataModel.h"
#include "quiz/QuizList.h"
#include "quiz/QuizRules.h"

#include <cstdlib>

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    QList<FinishQuizModel> records;
    QList<TitlePageDataModel> quizzes;
    QList<QuizTopSectionDataAndQuestionDetailsModel> sections;
    for (const QJsonObject& object : fuzz::objectsOf(fuzz::jsonOf(data, size))) {
        QString error;
        if (std::optional<FinishQuizModel> record = FinishQuizModel::fromJson(object, &error))
            records.append(*std::move(record));
        if (std::optional<TitlePageDataModel> quiz = TitlePageDataModel::fromJson(object, &error))
            quizzes.append(*std::move(quiz));
        if (std::optional<QuizTopSectionDataAndQuestionDetailsModel> section =
                QuizTopSectionDataAndQuestionDetailsModel::fromJson(object, &error))
            sections.append(*std::move(section));
    }
    for (const FinishQuizModel& record : records) {
        (void)quizrules::shownQuizNumber(record.id);
        const std::optional<AnswerRecordModel> attempt = quizrules::firstAttempt(record);
        const int correct = quizrules::correctAnswers(record);
        // A card never shows more correct answers than its attempt has scores.
        if (correct < 0 || (attempt && correct > attempt->lisofscore.size()) || (!attempt && correct != 0))
            std::abort();
    }
    QStringList leftOut;
    (void)quizzesToTake(quizzes, records, &leftOut);
    (void)quizrules::quizFromTestCards(sections, records, true);
    (void)quizrules::quizFromTestCards(sections, records, false);
    return 0;
}
