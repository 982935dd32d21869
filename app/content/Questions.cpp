/*
 * Reads one question in two ways that must give the same record. From a QJsonObject, FieldReader
 * takes every key as its raw JSON value and requires only "choice" as a Choice record. From JSON
 * text, a table maps each key to its member and Choice::readQuestion does the walk. "choice" has
 * no entry in that table, so reading it is left to readQuestion.
 */
#include "content/Questions.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<Questions> Questions::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, QStringLiteral("Questions"));
    Questions q;
    // Values are kept as they stand, with no type check: a number where a text is expected stays a
    // number.
    q.quizContentID = read.value("quizContentID"_L1);
    q.title = read.value("title"_L1);
    q.imgURL = read.value("imgURL"_L1);
    q.questionAudio = read.value("questionAudio"_L1);
    q.correctChoice = read.value("correctChoice"_L1);
    q.correctChoiceIndex = read.value("correctChoiceIndex"_L1);
    q.answerScript = read.value("answerScript"_L1);
    // A missing or non-object "choice" makes finish fail, so the question gives nothing.
    q.choice = read.requiredRecord<Choice>("choice"_L1);
    q.quizQuestion = read.value("quizQuestion"_L1);
    q.questionDescription = read.value("questionDescription"_L1);
    q.imgURL1 = read.value("imgURL1"_L1);
    q.imgURL2 = read.value("imgURL2"_L1);
    q.imgURL3 = read.value("imgURL3"_L1);
    q.thaiImgURL1 = read.value("thaiImgURL1"_L1);
    q.thaiImgURL2 = read.value("thaiImgURL2"_L1);
    q.thaiImgURL3 = read.value("thaiImgURL3"_L1);
    q.quesionNumber = read.value("quesionNumber"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return q;
}

std::optional<Questions> Questions::fromJson(JsonPull& json) {
    // Each entry pairs a JSON key with the member that keeps its value. A key here must be spelled
    // exactly as in the payload, as "quesionNumber" is, or its value is never matched to a member.
    static constexpr JsonPull::Member<Questions> members[] = {{"quizContentID", &Questions::quizContentID},
                                                              {"title", &Questions::title},
                                                              {"imgURL", &Questions::imgURL},
                                                              {"questionAudio", &Questions::questionAudio},
                                                              {"correctChoice", &Questions::correctChoice},
                                                              {"correctChoiceIndex", &Questions::correctChoiceIndex},
                                                              {"answerScript", &Questions::answerScript},
                                                              {"quizQuestion", &Questions::quizQuestion},
                                                              {"questionDescription", &Questions::questionDescription},
                                                              {"imgURL1", &Questions::imgURL1},
                                                              {"imgURL2", &Questions::imgURL2},
                                                              {"imgURL3", &Questions::imgURL3},
                                                              {"thaiImgURL1", &Questions::thaiImgURL1},
                                                              {"thaiImgURL2", &Questions::thaiImgURL2},
                                                              {"thaiImgURL3", &Questions::thaiImgURL3},
                                                              {"quesionNumber", &Questions::quesionNumber}};
    // Nothing here only means this reading gave up, not that the question is invalid; the object
    // overload is what decides.
    return Choice::readQuestion(json, members);
}

} // namespace kobalin
