// The course and episode requests: exact bodies on a raw server, failures, the wait before an episode opens,
// and both courses from the reference service.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "ReferenceServiceProcess.h"
#include "learn/GetCourse.h"
#include "session/PreferenceKeys.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {
// The raw server's address with its trailing slash removed, which is the base form that GetCourse
// receives.
QString baseOf(const test::RawHttpServer& raw) {
    return raw.url().toString(QUrl::StripTrailingSlash);
}
} // namespace

class CourseRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void courseBodyByScreenTitle_data();
    void courseBodyByScreenTitle();
    void episodeBodyMembersInOrder_data();
    void episodeBodyMembersInOrder();
    void failuresGiveEmptyListsAndOneLine_data();
    void failuresGiveEmptyListsAndOneLine();
    void episodeOpensTwoSecondsAfterAnImmediateAnswer();
    void episodeWithoutVideoOpensNothing();
    void bothCoursesFromTheService();

private:
    QTemporaryDir m_cache;
    test::ReferenceServiceProcess m_service;
};

void CourseRequestsTest::initTestCase() {
    // The service is started once; only bothCoursesFromTheService uses it, and the other tests use
    // their own raw servers.
    QVERIFY(m_service.start({}, m_cache.path()));
}

void CourseRequestsTest::courseBodyByScreenTitle_data() {
    QTest::addColumn<QString>("screenTitle");
    QTest::addColumn<QByteArray>("body"); // empty: no request
    // Each of the two known screen titles sends a different course name in the body.
    QTest::newRow("grammar") << "เรียนแกรมม่า" << QByteArray(R"({"request":{"course":"Free Grammar Course"}})");
    QTest::newRow("part 5") << "เรียนตะลุยโจทย์พาร์ท 5" << QByteArray(R"({"request":{"course":"TOEIC Learning Course"}})");
    // Any other screen title yields an empty result without a request or a log line.
    QTest::newRow("another title") << "E-book" << QByteArray();
}

void CourseRequestsTest::courseBodyByScreenTitle() {
    QFETCH(QString, screenTitle);
    QFETCH(QByteArray, body);
    test::RawHttpServer raw;
    // One course holding one episode; the requests that are sent must return exactly this.
    raw.respond(200, R"([{"title":"T","description":"D","list":[{"title":"a","link":"l"}]}])");
    // No preferences are passed, so the course request does not depend on a signed-in user.
    GetCourse courses(nullptr, baseOf(raw));
    test::LogCapture log;
    const QList<CourseModel> result = QCoro::waitFor(courses.getCourse(screenTitle));
    // For the title without a request, the reply prepared above must go unused.
    if (body.isEmpty()) {
        QVERIFY(result.isEmpty());
        QVERIFY(raw.requests.isEmpty());
        QVERIFY(log.lines.isEmpty());
        return;
    }
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(raw.requests.first().method, QByteArray("POST"));
    QCOMPARE(raw.requests.first().path, QByteArray("/api/app/course"));
    QCOMPARE(raw.requests.first().body, body);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().list.size(), 1);
}

void CourseRequestsTest::episodeBodyMembersInOrder_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("signed in")
        << true << QByteArray(R"({"request":{"id":"u-42","vdoName":"part5-ep01","courseName":"Part 5 \"Strategy\""}})");
    QTest::newRow("signed out: id null")
        << false << QByteArray(R"({"request":{"id":null,"vdoName":"part5-ep01","courseName":"Part 5 \"Strategy\""}})");
}

void CourseRequestsTest::episodeBodyMembersInOrder() {
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, body);
    test::RawHttpServer raw;
    // One element with empty data still counts as a reply and yields one model.
    raw.respond(200, R"([{"data":[]}])");
    test::FakePreferences preferences;
    if (signedIn)
        preferences.values = {{prefkey::userId, "u-42"}};
    GetCourse courses(&preferences, baseOf(raw));
    const QList<VdoCourseModel> episode = QCoro::waitFor(courses.vdoApiCall("part5-ep01", "Part 5 \"Strategy\""));
    QCOMPARE(episode.size(), 1);
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(raw.requests.first().path, QByteArray("/api/app/course-vdo"));
    // The body is sent labelled as JSON.
    QCOMPARE(raw.requests.first().header("content-type"), QByteArray("application/json"));
    QCOMPARE(raw.requests.first().body, body);
}

void CourseRequestsTest::failuresGiveEmptyListsAndOneLine_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("contentType");
    // Each row is a failure that must give empty lists. The last two rows show that a 200 reply
    // with a valid empty list also fails, whether labelled JSON or not.
    QTest::newRow("status 500") << 500 << QByteArray("down") << QByteArray("text/plain");
    QTest::newRow("malformed JSON") << 200 << QByteArray("[{") << QByteArray("application/json");
    QTest::newRow("an object, not a list") << 200 << QByteArray(R"({"data":[]})") << QByteArray("application/json");
    QTest::newRow("empty list") << 200 << QByteArray("[]") << QByteArray("application/json");
    QTest::newRow("not labelled JSON") << 200 << QByteArray("[]") << QByteArray("text/html");
}

void CourseRequestsTest::failuresGiveEmptyListsAndOneLine() {
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, contentType);
    test::RawHttpServer raw;
    raw.respond(status, answer, contentType);
    GetCourse courses(nullptr, baseOf(raw));
    test::LogCapture log;
    // Both the course request and the episode request are made against the same failing server.
    QVERIFY(QCoro::waitFor(courses.getCourse("เรียนแกรมม่า")).isEmpty());
    QVERIFY(QCoro::waitFor(courses.vdoApiCall("grammar-ep01", "English Grammar Course - Kobalin")).isEmpty());
    // Each of the two failed calls writes exactly one log line.
    QCOMPARE(log.lines.size(), 2);
    for (const QString& line : std::as_const(log.lines))
        QVERIFY2(line.startsWith("webApiError "), qPrintable(line));
}

void CourseRequestsTest::episodeOpensTwoSecondsAfterAnImmediateAnswer() {
    test::RawHttpServer raw;
    raw.respond(200, R"([{"data":[{"vdoLink":"http://v/1.mp4","topDescription":"t","PDFlink":"http://d/1.pdf",)"
                     R"("bottomDescription":"b"}]}])");
    GetCourse courses(nullptr, baseOf(raw));
    QElapsedTimer sinceAnswer;
    // The timer starts when the request reaches the server, so the elapsed time measures only the
    // wait after the answer.
    connect(&raw, &test::RawHttpServer::requestReceived, this, [&] { sinceAnswer.start(); });
    test::LogCapture log;
    const std::optional<VDODetail> detail = QCoro::waitFor(courses.openEpisode("ep-1", "Course"));
    // A valid timer also proves that the request was sent.
    QVERIFY(sinceAnswer.isValid());
    // The episode opens no sooner than 2000 ms after the answer arrives.
    QVERIFY2(sinceAnswer.elapsed() >= 2000, qPrintable(QString::number(sinceAnswer.elapsed())));
    QVERIFY(detail);
    QCOMPARE(detail->vdoLink, "http://v/1.mp4");
    QCOMPARE(detail->PDFlink, "http://d/1.pdf");
    // The log line gives the episode, its course and the number of videos in the reply.
    QCOMPARE(log.lines, QStringList{R"(Episode "ep-1" of "Course": 1 video(s))"});
}

void CourseRequestsTest::episodeWithoutVideoOpensNothing() {
    test::RawHttpServer raw;
    raw.respond(200, R"([{"data":[]}])");
    GetCourse courses(nullptr, baseOf(raw));
    test::LogCapture log;
    // An episode without a video gives no detail, but its log line is still written with a count
    // of 0.
    QVERIFY(!QCoro::waitFor(courses.openEpisode("ep-1", "Course")));
    QCOMPARE(log.lines, QStringList{R"(Episode "ep-1" of "Course": 0 video(s))"});
}

void CourseRequestsTest::bothCoursesFromTheService() {
    test::FakePreferences preferences;
    // Only the user id is set, without a session.
    preferences.values = {{prefkey::userId, "learner-0001"}};
    GetCourse courses(&preferences, m_service.baseUrl());
    struct Expected {
        const char* screenTitle;
        const char* courseTitle;
        // The grammar course's video is on YouTube, and the Part 5 video is served by the local
        // reference service.
        const char* videoStart; // what the episode's video link starts with
    };
    const Expected expected[] = {
        {"เรียนแกรมม่า", "English Grammar Course - Kobalin", "https://www.youtube.com/watch?v="},
        {"เรียนตะลุยโจทย์พาร์ท 5", "TOEIC Part 5 Strategy Course - Kobalin", "http://127.0.0.1:"},
    };
    for (const Expected& course : expected) {
        const QList<CourseModel> result = QCoro::waitFor(courses.getCourse(QString::fromUtf8(course.screenTitle)));
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().title, QString::fromUtf8(course.courseTitle));
        QVERIFY(!result.first().description.isEmpty());
        // Each course must have at least four episodes; the second one, at index 1, is the one
        // opened below.
        QVERIFY(result.first().list.size() >= 4);
        const CourseListModel& episode = result.first().list.at(1);
        // The episode's link and the course title from the first reply become the episode request.
        const QList<VdoCourseModel> video = QCoro::waitFor(courses.vdoApiCall(episode.link, result.first().title));
        QCOMPARE(video.size(), 1);
        QCOMPARE(video.first().data.size(), 1);
        QVERIFY2(video.first().data.first().vdoLink.startsWith(QString::fromUtf8(course.videoStart)),
                 qPrintable(video.first().data.first().vdoLink));
        QVERIFY(video.first().data.first().PDFlink.endsWith(".pdf"));
        QVERIFY(!video.first().data.first().topDescription.isEmpty());
    }
}

// These requests need no window.
QTEST_GUILESS_MAIN(CourseRequestsTest)
#include "CourseRequestsTest.moc"
