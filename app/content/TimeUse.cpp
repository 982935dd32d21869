/*
 * Reads the time-use object of a saved attempt through FieldReader, keeping both texts and
 * returning nothing when finish() reports a bad member.
 */
#include "content/TimeUse.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<TimeUse> TimeUse::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"TimeUse"_s);
    TimeUse time;
    time.timeUse = read.optionalText("timeUse"_L1);
    time.userOnTime = read.optionalText("userOnTime"_L1);
    // Read only so that its type is still checked; the value is dropped.
    read.optionalText("expectedTime"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return time;
}

} // namespace kobalin
