/*
 * Serves the course screens to QML. fetch maps a screen title through the fixed table to a course
 * value, posts it to the course path and turns the first course into rows. open posts the user id,
 * episode name and course name to the video path and yields the first video of the first record
 * after a minimum wait. Both go through postAndRead, which turns any failure into an empty list,
 * and both use the base URL held at the time of the request.
 */
#include "learn/GetCourse.h"

#include "core/Log.h"
#include "core/WebApiRequest.h"
#include "learn/CourseRow.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "session/PreferenceKeys.h"

#include <QCoroTimer>
#include <QQmlEngine>
#include <QTimer>

namespace kobalin {

namespace {

// Maps a title shown on a screen to the value the course request sends as "course"; courseValue
// matches titles exactly.
struct CourseKind {
    const char* screenTitle;
    const char* courseValue;
};

const CourseKind courseKinds[] = {
    {"เรียนแกรมม่า", "Free Grammar Course"},
    {"เรียนตะลุยโจทย์พาร์ท 5", "TOEIC Learning Course"},
};

// Posts to the web interface and reads its JSON list with `read`. Any failure (status, network, shape, an
// unreadable record) gives an empty list and one web-interface error line.
template <typename Record>
QCoro::Task<QList<Record>> postAndRead(QString webApiBaseUrl, QString path, OrderedJson fields,
                                       std::optional<QList<Record>> (*read)(const QJsonArray&, QString*)) {
    const WebRecords answer = co_await WebApiRequest::post(std::move(webApiBaseUrl), std::move(path), std::move(fields),
                                                           {}, {}, WebApiRequest::ListShape::plainList);
    // A failed request is not read, and the caller gets the same empty list as for an unreadable
    // answer.
    if (!answer.ok())
        co_return QList<Record>();
    QString failure;
    if (std::optional<QList<Record>> records = read(answer.records, &failure))
        co_return *std::move(records);
    // Only a read failure is logged here, with the cause that `read` left in `failure`.
    WebApiRequest::logFailure(failure);
    co_return QList<Record>();
}

// A precise timer: a coarse one may end up to 5% early, and the wait is a floor.
QCoro::Task<> waitAtLeast(std::chrono::milliseconds duration) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(duration);
    co_await timer;
}

} // namespace

GetCourse::GetCourse(PreferenceStore* preferences, QString webApiBaseUrl, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_webApiBaseUrl(std::move(webApiBaseUrl)) {}

GetCourse* GetCourse::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    // The object also works without a registry or a preference store; vdoApiCall then sends a null
    // "id".
    return new GetCourse(registry ? registry->find<PreferenceStore>() : nullptr);
}

void GetCourse::setWebApiBaseUrl(const QString& base) {
    // An unchanged value emits nothing, so bindings on webApiBaseUrl are not re-evaluated when
    // nothing changed.
    if (base == m_webApiBaseUrl)
        return;
    m_webApiBaseUrl = base;
    emit webApiBaseUrlChanged();
}

std::optional<QString> GetCourse::courseValue(const QString& screenTitle) {
    for (const CourseKind& kind : courseKinds) {
        if (screenTitle == QString::fromUtf8(kind.screenTitle))
            return QString::fromUtf8(kind.courseValue);
    }
    return std::nullopt;
}

QCoro::Task<QList<CourseModel>> GetCourse::getCourse(QString screenTitle) {
    const std::optional<QString> course = courseValue(screenTitle);
    // An unknown screen title sends no request and yields no courses, so fetch gives no rows.
    if (!course)
        co_return {};
    co_return co_await postAndRead<CourseModel>(m_webApiBaseUrl, QStringLiteral("/api/app/course"),
                                                OrderedJson().add(QStringLiteral("course"), *course),
                                                &readCourseResponse);
}

QCoro::Task<QList<VdoCourseModel>> GetCourse::vdoApiCall(QString vdoName, QString courseName) {
    std::optional<QString> userId;
    if (m_preferences)
        userId = co_await m_preferences->read(QString::fromLatin1(prefkey::userId));
    // A missing store or an unread user id is sent as JSON null, and the key is still included.
    const QJsonValue id = userId ? QJsonValue(*userId) : QJsonValue(QJsonValue::Null);
    co_return co_await postAndRead<VdoCourseModel>(m_webApiBaseUrl, QStringLiteral("/api/app/course-vdo"),
                                                   OrderedJson()
                                                       .add(QStringLiteral("id"), id)
                                                       .add(QStringLiteral("vdoName"), vdoName)
                                                       .add(QStringLiteral("courseName"), courseName),
                                                   &readVdoCourseResponse);
}

QCoro::Task<std::optional<VDODetail>> GetCourse::openEpisode(QString vdoName, QString courseName) {
    const QList<VdoCourseModel> episode = co_await vdoApiCall(vdoName, courseName);
    // Counts the videos of the first record only; an empty answer counts as zero.
    const qsizetype videos = episode.isEmpty() ? 0 : episode.first().data.size();
    logLine(QStringLiteral("Episode \"%1\" of \"%2\": %3 video(s)").arg(vdoName, courseName).arg(videos));
    // The wait runs before either outcome, so opening takes at least episodeWait even when nothing
    // was found.
    co_await waitAtLeast(episodeWait);
    if (videos == 0)
        co_return std::nullopt;
    // Both lists are non-empty here, since videos is above zero.
    co_return episode.first().data.first();
}

QCoro::QmlTask GetCourse::fetch(const QString& screenTitle) {
    // A captureless lambda that takes its arguments by value, so the coroutine frame keeps its own
    // copy of the title while the caller's reference may not outlive the call.
    return [](GetCourse* self, QString title) -> QCoro::Task<QVariantList> {
        const QList<CourseModel> courses = co_await self->getCourse(title);
        QVariantList rows;
        if (!courses.isEmpty()) {
            for (const CourseRow& row : courseRows(courses.first()))
                rows.append(QVariant::fromValue(row));
        }
        co_return rows;
    }(this, screenTitle);
}

QCoro::QmlTask GetCourse::open(const QString& vdoName, const QString& courseName) {
    return [](GetCourse* self, QString name, QString course) -> QCoro::Task<QVariant> {
        const std::optional<VDODetail> detail = co_await self->openEpisode(name, course);
        // When there is no video, QML receives an empty QVariant to test against.
        co_return detail ? QVariant::fromValue(*detail) : QVariant();
    }(this, vdoName, courseName);
}

} // namespace kobalin
