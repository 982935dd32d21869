// The rows of a course's episode list: the course header first, then one card per episode after the first.
#pragma once

#include "learn/CourseModel.h"

namespace kobalin {

struct CourseRow {
    Q_GADGET
    Q_PROPERTY(bool header MEMBER header)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString link MEMBER link)
public:
    bool header = false;
    QString label;       // "ep " followed by the row's position; empty on the header
    QString title;       // the course's title on the header, else the episode's
    QString description; // the course's description, on the header only
    QString link;        // the episode's name, empty on the header

    friend bool operator==(const CourseRow&, const CourseRow&) = default;
};

// One row per record of the course's list: row 0 is the header (the record at position 0 is not shown), row i
// the episode at position i labelled "ep i". A course without records has no rows.
QList<CourseRow> courseRows(const CourseModel& course);

} // namespace kobalin
