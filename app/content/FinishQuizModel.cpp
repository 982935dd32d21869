/*
 * Reads one FinishQuizModel from a JSON object; both keys are read before FieldReader's finish
 * decides between returning the record and returning nothing.
 */
#include "content/FinishQuizModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<FinishQuizModel> FinishQuizModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"FinishQuizModel"_s);
    FinishQuizModel model;
    model.id = read.requiredText("id"_L1);
    model.data = read.requiredRecord<Data>("data"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return model;
}

} // namespace kobalin
