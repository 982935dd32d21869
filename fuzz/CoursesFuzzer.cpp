// Input: a reply of the web interface's course requests, read as the course list (with the first course's
// episodes and the rows of its screen) and as an episode's content.
#include "FuzzSupport.h"
#include "learn/CourseRow.h"
#include "learn/VdoCourseModel.h"

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const QJsonArray elements = fuzz::jsonOf(data, size).array();
    QString error;
    if (const std::optional<QList<CourseModel>> courses = readCourseResponse(elements, &error))
        (void)courseRows(courses->first());
    (void)readVdoCourseResponse(elements, &error);
    return 0;
}
