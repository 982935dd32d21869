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
    std::optional<Model> section(std::in_place); // filled where it is returned: a record moves member by member
    bool detailsRead = false;
    const auto readDetails = [&](QByteArrayView key) {
        if (key != "quizDetails")
            return false;
        if (detailsRead)
            json.giveUp();
        detailsRead = true;
        if (!json.enterList())
            return true;
        while (json.nextElement()) {
            std::optional<Questions> question = Questions::fromJson(json);
            if (!question)
                break;
            section->quizDetails.append(*std::move(question));
        }
        return true;
    };
    // A required member missing is left to fromJson to say so.
    if (!json.readObject(*section, members, readDetails) || !detailsRead) {
        json.giveUp();
        section.reset();
    }
    return section;
}

} // namespace kobalin
