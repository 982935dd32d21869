/*
 * Turns one quiz object of a part's catalogue into a TitlePageDataModel through FieldReader, and
 * returns nothing when finish() reports a member of the wrong type.
 */
#include "content/TitlePageDataModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<TitlePageDataModel> TitlePageDataModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"TitlePageDataModel"_s);
    TitlePageDataModel quiz;
    // Part and description are read only so that their types are checked; their values are
    // dropped.
    read.optionalText("Part"_L1);
    quiz.quizNumber = read.optionalWholeNumber("quizNumber"_L1);
    // value_or(QString()) turns an absent key into a null QString.
    quiz.testSection = read.optionalText("testSection"_L1).value_or(QString());
    read.optionalText("description"_L1);
    quiz.quizContestID = read.optionalText("quizContestID"_L1).value_or(QString());
    quiz.quizLink = read.optionalText("quizLink"_L1).value_or(QString());
    if (!read.finish(error))
        return std::nullopt;
    return quiz;
}

} // namespace kobalin
