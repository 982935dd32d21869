// The two course requests of the web interface, and the steps of opening an episode.
#pragma once

#include "learn/CourseModel.h"
#include "learn/VdoCourseModel.h"

#include "core/WebApiRequest.h"
#include <QCoroQmlTask>
#include <QCoroTask>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;

class GetCourse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Where the requests go: the build's web interface; tests point it at their own server.
    Q_PROPERTY(QString webApiBaseUrl READ webApiBaseUrl WRITE setWebApiBaseUrl NOTIFY webApiBaseUrlChanged)
public:
    // The wait between the episode's answer and its screen, whatever the speed of the answer.
    static constexpr std::chrono::milliseconds episodeWait{2000};

    explicit GetCourse(PreferenceStore* preferences, QString webApiBaseUrl = defaultWebApiBaseUrl(),
                       QObject* parent = nullptr);
    static GetCourse* create(QQmlEngine* engine, QJSEngine*);
    QString webApiBaseUrl() const { return m_webApiBaseUrl; }
    void setWebApiBaseUrl(const QString& base);

    // The "course" value a course screen sends for its title; none for a title that is not a course's.
    static std::optional<QString> courseValue(const QString& screenTitle);

    // The courses of the screen titled `screenTitle`, the episodes on the first; empty on any failure (logged
    // with the web-interface error label) and, without a request, for a title that is not a course's.
    QCoro::Task<QList<CourseModel>> getCourse(QString screenTitle);
    // The episode `vdoName` of the course titled `courseName`, for the stored user; empty on any failure (logged).
    QCoro::Task<QList<VdoCourseModel>> vdoApiCall(QString vdoName, QString courseName);
    // Opening an episode: the episode request, its result in the log, then the wait. The episode's first
    // VDODetail, or none when the answer holds no VDODetail.
    QCoro::Task<std::optional<VDODetail>> openEpisode(QString vdoName, QString courseName);

    // For QML: the rows of the first course (CourseRow values; an empty list when there is no course).
    Q_INVOKABLE QCoro::QmlTask fetch(const QString& screenTitle);
    // For QML: the VDODetail of an opened episode, or null.
    Q_INVOKABLE QCoro::QmlTask open(const QString& vdoName, const QString& courseName);

signals:
    void webApiBaseUrlChanged();

private:
    PreferenceStore* m_preferences;
    QString m_webApiBaseUrl;
};

} // namespace kobalin
