/*
 * Flattens one course into display rows: a header carrying the course's texts, then one card per
 * episode.
 */
#include "learn/CourseRow.h"

namespace kobalin {

QList<CourseRow> courseRows(const CourseModel& course) {
    QList<CourseRow> rows;
    if (course.list.isEmpty())
        return rows;
    rows.append({.header = true, .label = {}, .title = course.title, .description = course.description, .link = {}});
    // Starts at 1: three records give the header, "ep 1" and "ep 2", and record 0 only stands for
    // the header.
    for (qsizetype i = 1; i < course.list.size(); ++i) {
        const CourseListModel& episode = course.list.at(i);
        rows.append({.header = false,
                     .label = QStringLiteral("ep %1").arg(i),
                     .title = episode.title,
                     .description = {},
                     .link = episode.link});
    }
    return rows;
}

} // namespace kobalin
