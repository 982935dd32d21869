/*
 * Reads the web interface's course list. Each element becomes a CourseModel through a FieldReader
 * that checks the types of the keys it is asked for, and element 0 is then read again for its
 * required "list" of CourseListModel episodes. Any record that fails fails the whole response and
 * leaves the cause in `error`.
 */
#include "learn/CourseModel.h"

#include "content/FieldReader.h"

using namespace Qt::StringLiterals;

namespace kobalin {

std::optional<CourseListModel> CourseListModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"CourseListModel"_s);
    CourseListModel episode;
    episode.title = read.optionalText("title"_L1).value_or(QString());
    episode.link = read.optionalText("link"_L1).value_or(QString());
    // Read only for its type check: a non-text "id" makes finish fail, though the value is
    // dropped.
    read.optionalText("id"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return episode;
}

std::optional<CourseModel> CourseModel::fromJson(const QJsonObject& object, QString* error) {
    FieldReader read(object, u"CourseModel"_s);
    CourseModel course;
    course.title = read.optionalText("title"_L1).value_or(QString());
    course.description = read.optionalText("description"_L1).value_or(QString());
    if (!read.finish(error))
        return std::nullopt;
    return course;
}

std::optional<QList<CourseModel>> readCourseResponse(const QJsonArray& elements, QString* error) {
    if (elements.isEmpty()) {
        *error = u"the course list is empty"_s;
        return std::nullopt;
    }
    QList<CourseModel> courses;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!elements.at(i).isObject()) {
            *error = u"course %1 must be an object, not %2"_s.arg(i).arg(jsonTypeName(elements.at(i)));
            return std::nullopt;
        }
        std::optional<CourseModel> course = CourseModel::fromJson(elements.at(i).toObject(), error);
        if (!course)
            return std::nullopt;
        courses.append(*std::move(course));
    }
    // Element 0 is read again only after every element has become a course, so courses.first()
    // exists here; the other courses keep empty episode lists.
    const QJsonObject first = elements.first().toObject();
    FieldReader read(first, u"CourseModel"_s);
    courses.first().list = read.requiredRecordList<CourseListModel>("list"_L1);
    if (!read.finish(error))
        return std::nullopt;
    return courses;
}

} // namespace kobalin
