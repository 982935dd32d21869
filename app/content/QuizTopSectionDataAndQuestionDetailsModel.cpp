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

} // namespace kobalin
