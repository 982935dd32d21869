/*
 * Reads one saved attempt through FieldReader, with timeUse read as a nested record and both lists
 * kept as raw JSON arrays.
 */
#include "content/AnswerRecordModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<AnswerRecordModel> AnswerRecordModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"AnswerRecordModel"_s);
    AnswerRecordModel record;
    record.timeUse = read.requiredRecord<TimeUse>("timeUse"_L1);
    // Stays nullopt when the key is absent or null, so that case differs from empty text.
    record.timestamp = read.optionalText("timestamp"_L1);
    record.lisofanswer = read.requiredArray("lisofanswer"_L1);
    record.lisofscore = read.requiredArray("lisofscore"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return record;
}

} // namespace kobalin
