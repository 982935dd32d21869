// Input: JSON text. Every object found at the top level (or as an element of a top-level list) goes through every
// record reader; a list also goes through the answer-sheet rules and the per-part sums of a score list.
#include "FuzzSupport.h"
#include "content/ActualListeningQuestionDetailModel.h"
#include "content/ActualTestTitleDataModel.h"
#include "content/AnswerSheet.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TitlePageDataModel.h"
#include "crypto/EncryptedEnvelope.h"
#include "practice/PartBreakdown.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

using namespace kobalin;

namespace {

void readAll(const QJsonObject& object) {
    QString error;
    (void)ActualTestTitleDataModel::fromJson(object, &error);
    if (auto question = ActualListeningQuestionDetailModel::fromJson(object, &error))
        (void)question->toQuestions();
    (void)Questions::fromJson(object, &error);
    (void)Choice::fromJson(object, &error);
    (void)QuizTopSectionDataAndQuestionDetailsModel::fromJson(object, &error);
    (void)TitlePageDataModel::fromJson(object, &error);
    (void)TimeUse::fromJson(object, &error);
    (void)AnswerRecordModel::fromJson(object, &error);
    (void)Data::fromJson(object, &error);
    (void)FinishQuizModel::fromJson(object, &error);
}

void sheetRules(const QJsonArray& list) {
    // Every entry counts 0 or 1: no sum goes below 0 or past the number of entries.
    const int correct = answersheet::totalCorrect(list);
    if (correct < 0 || correct > list.size())
        std::abort();
    for (const bool listening : {true, false}) {
        for (const PartResult& part : partBreakdown(list, listening)) {
            if (part.correct < 0 || part.correct > list.size())
                std::abort();
        }
    }
    (void)answersheet::listToJson(list);
    QJsonArray sheet = list;
    for (const QJsonValue& entry : list) {
        if (entry.isObject())
            answersheet::putEntry(sheet, entry.toObject());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const QJsonDocument document = fuzz::jsonOf(data, size);
    if (document.isObject()) {
        readAll(document.object());
        return 0;
    }
    const QJsonArray list = document.array();
    for (const QJsonValue& element : list) {
        if (element.isObject())
            readAll(element.toObject());
    }
    sheetRules(list);
    QString error;
    (void)EncryptedEnvelope::fromJson(list, &error);
    return 0;
}
