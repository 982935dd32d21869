/*
 * Reads a Listening question either from a parsed JSON object through FieldReader or straight from
 * the JSON text through JsonPull. It also maps the question onto the Questions form the pages use.
 * Both readers copy the eight plain members untouched and read only "choice" as a nested record.
 */
#include "content/ActualListeningQuestionDetailModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<ActualListeningQuestionDetailModel>
ActualListeningQuestionDetailModel::fromJson(const QJsonObject& object, QString* error) {
    // The record name prefixes any failure text, as in "ActualListeningQuestionDetailModel:
    // "choice" is missing; it must be an object".
    FieldReader read(object, u"ActualListeningQuestionDetailModel"_s);
    ActualListeningQuestionDetailModel q;
    // value() never fails, and an absent key stays undefined.
    q.questionContentID = read.value("questionContentID"_L1);
    q.title = read.value("title"_L1);
    q.imgURL = read.value("imgURL"_L1);
    q.questionText = read.value("questionText"_L1);
    q.correctChoice = read.value("correctChoice"_L1);
    q.correctChoiceIndex = read.value("correctChoiceIndex"_L1);
    q.answerScript = read.value("answerScript"_L1);
    q.questionAudio = read.value("questionAudio"_L1);
    // The only read that can fail; requiredRecord then leaves a default Choice and finish turns
    // the failure into nullopt.
    q.choice = read.requiredRecord<Choice>("choice"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return q;
}

std::optional<ActualListeningQuestionDetailModel> ActualListeningQuestionDetailModel::fromJson(JsonPull& json) {
    using Model = ActualListeningQuestionDetailModel;
    // Each entry pairs a JSON key with the member it fills; the table is static constexpr, so it
    // is built once.
    static constexpr JsonPull::Member<Model> members[] = {{"questionContentID", &Model::questionContentID},
                                                          {"title", &Model::title},
                                                          {"imgURL", &Model::imgURL},
                                                          {"questionText", &Model::questionText},
                                                          {"correctChoice", &Model::correctChoice},
                                                          {"correctChoiceIndex", &Model::correctChoiceIndex},
                                                          {"answerScript", &Model::answerScript},
                                                          {"questionAudio", &Model::questionAudio}};
    // readQuestion takes the plain members from the table and reads "choice" itself.
    return Choice::readQuestion(json, members);
}

Questions ActualListeningQuestionDetailModel::toQuestions() const {
    static const QJsonValue nil(u"nil"_s); // shared by every question (a value is a counted reference)
    Questions q;
    q.quizContentID = questionContentID;
    q.title = title;
    q.imgURL = imgURL;
    q.questionAudio = questionAudio;
    q.correctChoice = correctChoice;
    q.correctChoiceIndex = correctChoiceIndex;
    q.answerScript = answerScript;
    q.choice = Choice{choice.A, choice.B, choice.C, choice.D};
    // The Listening questionText goes to quizQuestion.
    q.quizQuestion = questionText;
    // These members are set to "nil" rather than left undefined; members not assigned here keep
    // the defaults of Questions.
    q.imgURL1 = nil;
    q.imgURL2 = nil;
    q.imgURL3 = nil;
    q.questionDescription = nil;
    return q;
}

} // namespace kobalin
