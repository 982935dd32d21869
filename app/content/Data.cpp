/*
 * Reads a finished-quiz entry's record list; the first unreadable record fails the whole read, and
 * the failure text names that element's index.
 */
#include "content/Data.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<Data> Data::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"Data"_s);
    Data data;
    data.timestamp = read.requiredRecordList<AnswerRecordModel>("timestamp"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return data;
}

} // namespace kobalin
