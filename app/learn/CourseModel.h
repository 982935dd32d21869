// A video course and its episodes, as the web interface's course list describes them.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kobalin {

// One episode of a course. Text members are null QStrings when their key is absent.
struct CourseListModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString link MEMBER link)
public:
    QString title;
    QString link; // the episode's name in the episode request

    // "title", "link" and "id" must be text or absent; "id" is not kept.
    static std::optional<CourseListModel> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const CourseListModel&, const CourseListModel&) = default;
};

struct CourseModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
public:
    QString title;
    QString description;
    QList<CourseListModel> list; // the episodes; only the first course of a response carries them

    // "title" and "description" must be text or absent.
    static std::optional<CourseModel> fromJson(const QJsonObject& object, QString* error);

    friend bool operator==(const CourseModel&, const CourseModel&) = default;
};

// The course response: every element a CourseModel, element 0's "list" (required) the episodes of the first.
// An empty list, an element that is not a readable object, or an unreadable episode fails the whole response.
std::optional<QList<CourseModel>> readCourseResponse(const QJsonArray& elements, QString* error);

} // namespace kobalin
