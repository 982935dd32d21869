/*
 * Reads a section from a QJsonObject with FieldReader, or from JSON text by walking the
 * quizDetails list with JsonPull, one question at a time.
 */
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<QuizTopSectionDataAndQuestionDetailsModel>
QuizTopSectionDataAndQuestionDetailsModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"QuizTopSectionDataAndQuestionDetailsModel"_s);
    QuizTopSectionDataAndQuestionDetailsModel section;
    section.audioLinkNoDirection = read.value("audioLinkNoDirection"_L1);
    section.quizDetails = read.requiredRecordList<Questions>("quizDetails"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return section;
}

std::optional<QuizTopSectionDataAndQuestionDetailsModel>
QuizTopSectionDataAndQuestionDetailsModel::fromJson(JsonPull& json) {
    using Model = QuizTopSectionDataAndQuestionDetailsModel;
    static constexpr JsonPull::Member<Model> members[] = {{"audioLinkNoDirection", &Model::audioLinkNoDirection}};
    return json.readRecord(members, "quizDetails", [&json](Model& section) {
        // A missing '[' gives up the reading, so readRecord returns nothing.
        if (!json.enterList())
            return;
        // Ends at ']' or when the reading gives up; the first element needs no comma before it.
        while (json.nextElement()) {
            std::optional<Questions> question = Questions::fromJson(json);
            // A question that gave up leaves the whole reading given up, and readRecord then
            // discards the partly filled section.
            if (!question)
                break;
            section.quizDetails.append(*std::move(question));
        }
    });
}

} // namespace kobalin
