// The Learn tab's rules: the course value by screen title, reading the course and episode answers, the rows of
// the episode list, the player by course title, video-site links and their embedded player, what the embedded
// player's view may do, the e-book pages and the wake lock that follows playback.
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "core/LinkOpener.h"
#include "learn/CourseRow.h"
#include "learn/GetCourse.h"
#include "learn/LearnLinks.h"
#include "learn/PlaybackWakeLock.h"
#include "learn/SiteVideoPolicy.h"
#include "learn/VdoCourseModel.h"
#include "learn/VideoSource.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>

using namespace kobalin;

namespace {

// Parses JSON text into an array; text that is not a JSON array gives an empty array, as
// QJsonDocument does.
QJsonArray jsonList(const char* text) {
    return QJsonDocument::fromJson(text).array();
}

// Builds a course with count episodes whose titles and links carry their index, e.g. count 2 gives
// "title 0"/"link-0" and "title 1"/"link-1"; its description is checked on the first row of the
// list.
CourseModel courseWithEpisodes(int count) {
    CourseModel course{.title = "English Grammar Course - Kobalin", .description = "ฟรี", .list = {}};
    for (int i = 0; i < count; ++i)
        course.list.append({.title = QStringLiteral("title %1").arg(i), .link = QStringLiteral("link-%1").arg(i)});
    return course;
}

} // namespace

class LearnRulesTest : public QObject {
    Q_OBJECT
private slots:
    void courseValueByScreenTitle_data();
    void courseValueByScreenTitle();
    void readsTheCourseAnswer();
    void unreadableCourseAnswers_data();
    void unreadableCourseAnswers();
    void readsTheEpisodeAnswer_data();
    void readsTheEpisodeAnswer();
    void rowsOfTheEpisodeList_data();
    void rowsOfTheEpisodeList();
    void playerByCourseTitle_data();
    void playerByCourseTitle();
    void embedAddressOfVideoSiteLinks_data();
    void embedAddressOfVideoSiteLinks();
    void siteVideoNavigation_data();
    void siteVideoNavigation();
    void siteVideoNewWindow_data();
    void siteVideoNewWindow();
    void webEngineAsRoot_data();
    void webEngineAsRoot();
    void playerTimeText_data();
    void playerTimeText();
    void theSixEbookAddresses();
    void ebookAddressReachesTheOpenerAsWritten();
    void wakeLockFollowsPlayback();
    void wakeLockReleasedWithItsScreen_data();
    void wakeLockReleasedWithItsScreen();
};

// Screen titles must match exactly: the menu label holding the same words, a trailing space,
// another screen's title or an empty title give no course.
void LearnRulesTest::courseValueByScreenTitle_data() {
    QTest::addColumn<QString>("screenTitle");
    QTest::addColumn<QString>("value"); // empty: no course
    QTest::newRow("grammar") << "เรียนแกรมม่า"
                             << "Free Grammar Course";
    QTest::newRow("part 5") << "เรียนตะลุยโจทย์พาร์ท 5"
                            << "TOEIC Learning Course";
    QTest::newRow("menu label, not the screen title") << "คลาสเรียนแกรมม่า" << QString();
    QTest::newRow("trailing space") << "เรียนแกรมม่า " << QString();
    QTest::newRow("e-book") << "E-book" << QString();
    QTest::newRow("empty") << "" << QString();
}

void LearnRulesTest::courseValueByScreenTitle() {
    QFETCH(QString, screenTitle);
    QFETCH(QString, value);
    const std::optional<QString> course = GetCourse::courseValue(screenTitle);
    // An empty expected value stands for no course, so presence is compared first and the value
    // only when there is one.
    QCOMPARE(course.has_value(), !value.isEmpty());
    if (course)
        QCOMPARE(*course, value);
}

void LearnRulesTest::readsTheCourseAnswer() {
    QString error;
    // In the first course's episodes only title and link are kept: the extra id is dropped, and
    // the episode without a title reads as a null string.
    const auto courses = readCourseResponse(jsonList(R"([
        {"title": "T", "description": "D", "list": [{"title": "intro", "link": "l0", "id": "x"}, {"link": "l1"}]},
        {"title": "Second", "list": [{"title": "not read"}]}
    ])"),
                                            &error);
    QVERIFY2(courses, qPrintable(error));
    QCOMPARE(courses->size(), 2);
    QCOMPARE(courses->at(0).title, "T");
    QCOMPARE(courses->at(0).description, "D");
    QCOMPARE(courses->at(0).list,
             (QList<CourseListModel>{{.title = "intro", .link = "l0"}, {.title = QString(), .link = "l1"}}));
    QCOMPARE(courses->at(1).title, "Second");
    // A missing description reads as a null string instead of failing the answer.
    QVERIFY(courses->at(1).description.isNull());
    QVERIFY(courses->at(1).list.isEmpty()); // only the first course carries the episodes
}

// Each answer below must fail and leave a message: an empty list, an element that is not an
// object, a first course with no list, or a value of the wrong type, even in the second course,
// whose list is not read.
void LearnRulesTest::unreadableCourseAnswers_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("empty list") << QByteArray("[]");
    QTest::newRow("element not an object") << QByteArray(R"(["course"])");
    QTest::newRow("first course without a list") << QByteArray(R"([{"title": "T"}])");
    // Unlike the string id accepted above, an id that is a number rejects the whole answer.
    QTest::newRow("episode id a number") << QByteArray(R"([{"title": "T", "list": [{"link": "a", "id": 7}]}])");
    QTest::newRow("episode not an object") << QByteArray(R"([{"title": "T", "list": ["a"]}])");
    QTest::newRow("title a number") << QByteArray(R"([{"title": 5, "list": []}])");
    QTest::newRow("second course's title a list") << QByteArray(R"([{"list": []}, {"title": []}])");
}

void LearnRulesTest::unreadableCourseAnswers() {
    QFETCH(QByteArray, answer);
    QString error;
    QVERIFY(!readCourseResponse(QJsonDocument::fromJson(answer).array(), &error));
    QVERIFY(!error.isEmpty());
}

void LearnRulesTest::readsTheEpisodeAnswer_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("details"); // VDODetail records on the first element
    const QByteArray detail = R"({"vdoLink": "v", "topDescription": "t", "PDFlink": "p", "bottomDescription": "b"})";
    // Each row reuses the same detail object; a second element without data is allowed, since only
    // the first element's records are counted.
    QTest::newRow("one detail") << "[{\"data\": [" + detail + "]}]" << true << 1;
    QTest::newRow("two details, two elements") << "[{\"data\": [" + detail + "," + detail + "]}, {}]" << true << 2;
    // A missing or empty data list still reads, with zero details, while an empty top list or a
    // data value that is not a list does not.
    QTest::newRow("no data member") << QByteArray(R"([{}])") << true << 0;
    QTest::newRow("empty data") << QByteArray(R"([{"data": []}])") << true << 0;
    QTest::newRow("empty list") << QByteArray("[]") << false << 0;
    QTest::newRow("data not a list") << QByteArray(R"([{"data": "v"}])") << false << 0;
    // One field of the wrong type, or one of the fields left out, rejects the whole answer.
    QTest::newRow("video link a number")
        << QByteArray(
               R"([{"data": [{"vdoLink": 1, "topDescription": "t", "PDFlink": "p", "bottomDescription": "b"}]}])")
        << false << 0;
    QTest::newRow("document link missing")
        << QByteArray(R"([{"data": [{"vdoLink": "v", "topDescription": "t", "bottomDescription": "b"}]}])") << false
        << 0;
}

void LearnRulesTest::readsTheEpisodeAnswer() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, readable);
    QFETCH(int, details);
    QString error;
    const auto models = readVdoCourseResponse(QJsonDocument::fromJson(answer).array(), &error);
    QCOMPARE(models.has_value(), readable);
    if (!models)
        return;
    // first() relies on a readable answer holding at least one element: the empty-list row is
    // unreadable and returned above.
    QCOMPARE(models->first().data.size(), details);
    if (details > 0)
        QCOMPARE(models->first().data.first(),
                 (VDODetail{.vdoLink = "v", .topDescription = "t", .PDFlink = "p", .bottomDescription = "b"}));
}

void LearnRulesTest::rowsOfTheEpisodeList_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("labels"); // "header" for the header row
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("no records") << 0 << QStringList() << QStringList() << QStringList();
    // Record 0 shows up only as the header row, which takes the course title and an empty link;
    // episode rows start at record 1 as "ep 1", so four records give the header and ep 1 to ep 3.
    QTest::newRow("one record: only the header")
        << 1 << QStringList{"header"} << QStringList{"English Grammar Course - Kobalin"} << QStringList{""};
    QTest::newRow("four records") << 4 << QStringList{"header", "ep 1", "ep 2", "ep 3"}
                                  << QStringList{"English Grammar Course - Kobalin", "title 1", "title 2", "title 3"}
                                  << QStringList{"", "link-1", "link-2", "link-3"};
}

void LearnRulesTest::rowsOfTheEpisodeList() {
    QFETCH(int, records);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, links);
    const QList<CourseRow> rows = courseRows(courseWithEpisodes(records));
    QStringList gotLabels, gotTitles, gotLinks;
    for (const CourseRow& row : rows) {
        // Header rows are recognised by their flag, so their label is replaced by "header" and
        // never compared.
        gotLabels << (row.header ? QStringLiteral("header") : row.label);
        gotTitles << row.title;
        gotLinks << row.link;
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotTitles, titles);
    QCOMPARE(gotLinks, links);
    // The course description is carried on the first row.
    if (!rows.isEmpty())
        QCOMPARE(rows.first().description, "ฟรี");
}

void LearnRulesTest::playerByCourseTitle_data() {
    QTest::addColumn<QString>("courseTitle");
    QTest::addColumn<bool>("onVideoSite");
    // Only the exact grammar course title plays on the video site; the same title in another case,
    // or the screen title, does not.
    QTest::newRow("grammar course") << "English Grammar Course - Kobalin" << true;
    QTest::newRow("part 5 course") << "TOEIC Part 5 Strategy Course - Kobalin" << false;
    QTest::newRow("other case") << "english grammar course - kobalin" << false;
    QTest::newRow("the screen title") << "เรียนแกรมม่า" << false;
    QTest::newRow("empty") << "" << false;
}

void LearnRulesTest::playerByCourseTitle() {
    QFETCH(QString, courseTitle);
    QFETCH(bool, onVideoSite);
    QCOMPARE(VideoSource::playsOnVideoSite(courseTitle), onVideoSite);
}

void LearnRulesTest::embedAddressOfVideoSiteLinks_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("embed"); // empty: not a video-site link
    // Every accepted link becomes this one form: the id is kept and the link's other parameters,
    // such as t, si or start, are dropped.
    const QString player = "https://www.youtube.com/embed/%1?autoplay=0&loop=0&vq=hd720";
    QTest::newRow("watch link") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << player.arg("dQw4w9WgXcQ");
    // The id comes from the v parameter wherever it sits among the others, and ids with hyphens
    // and underscores, of varying length, are kept.
    QTest::newRow("watch link, id among other parameters")
        << "https://www.youtube.com/watch?list=PL12&v=kobalin-grammar-01&t=42s&index=2"
        << player.arg("kobalin-grammar-01");
    QTest::newRow("mobile watch link") << "https://m.youtube.com/watch?v=a_b-C" << player.arg("a_b-C");
    QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ" << player.arg("dQw4w9WgXcQ");
    QTest::newRow("short link with parameters")
        << "https://youtu.be/dQw4w9WgXcQ?si=Ab12&t=30" << player.arg("dQw4w9WgXcQ");
    // A plain-http embed link on the bare host still gives the https player address.
    QTest::newRow("embed link") << "http://youtube.com/embed/dQw4w9WgXcQ?start=3" << player.arg("dQw4w9WgXcQ");
    QTest::newRow("shorts link") << "https://www.youtube.com/shorts/dQw4w9WgXcQ" << player.arg("dQw4w9WgXcQ");
    QTest::newRow("direct video address") << "http://127.0.0.1:8787/media/video/part5/part5-ep01.avi" << QString();
    // A host that only ends in the site's name is refused.
    QTest::newRow("look-alike domain") << "https://notyoutube.com/watch?v=dQw4w9WgXcQ" << QString();
    QTest::newRow("channel page") << "https://www.youtube.com/@kobalin" << QString();
    QTest::newRow("watch link without an id") << "https://www.youtube.com/watch?t=42" << QString();
    // Ids carrying encoded markup or a final line break are refused outright, not trimmed.
    QTest::newRow("id with markup") << "https://www.youtube.com/watch?v=a%22%3E%3Cscript%3E" << QString();
    QTest::newRow("id with a final line break") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ%0A" << QString();
    // Only web schemes count, so a script scheme naming the site's host gives nothing.
    QTest::newRow("other scheme") << "javascript://youtube.com/%0Aalert(1)" << QString();
    QTest::newRow("empty") << "" << QString();
}

void LearnRulesTest::embedAddressOfVideoSiteLinks() {
    QFETCH(QString, link);
    QFETCH(QString, embed);
    QCOMPARE(VideoSource::embedAddress(link), embed);
}

void LearnRulesTest::siteVideoNavigation_data() {
    QTest::addColumn<QString>("videoLink");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("accepted");
    // The policy derives the same embed address from the link it is given, so the short link and
    // the watch link of one video admit the same player.
    const QString link = "https://youtu.be/dQw4w9WgXcQ";
    const QString embed = "https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=0&loop=0&vq=hd720";
    QTest::newRow("the player") << link << embed << true << true;
    QTest::newRow("the player, from its watch link")
        << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=42s" << embed << true << true;
    // In the main frame only that exact embed address passes: another site, the watch page,
    // another id, autoplay=1 or plain http are all refused.
    QTest::newRow("another site") << link << "https://kobalin.example/" << true << false;
    QTest::newRow("the site's watch page") << link << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true << false;
    QTest::newRow("another video's player")
        << link << "https://www.youtube.com/embed/aaaaaaaaaaa?autoplay=0&loop=0&vq=hd720" << true << false;
    QTest::newRow("the player, starting by itself")
        << link << "https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1&loop=0&vq=hd720" << true << false;
    QTest::newRow("the player without encryption")
        << link << "http://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=0&loop=0&vq=hd720" << true << false;
    QTest::newRow("a local file") << link << "file:///etc/passwd" << true << false;
    // Sub-frames are not held to the video's address, so another site inside a frame is accepted.
    QTest::newRow("another site inside a frame") << link << "https://ads.kobalin.example/frame" << false << true;
    // A link with no video id leaves nothing to match, so even an empty address is refused.
    QTest::newRow("no video: not even an empty address") << "https://www.youtube.com/@kobalin"
                                                         << "" << true << false;
}

void LearnRulesTest::siteVideoNavigation() {
    QFETCH(QString, videoLink);
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, accepted);
    SiteVideoPolicy policy;
    policy.setVideoLink(videoLink);
    QCOMPARE(policy.acceptsNavigation(QUrl(url), mainFrame), accepted);
}

void LearnRulesTest::siteVideoNewWindow_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("userInitiated");
    QTest::addColumn<bool>("toBrowser");
    // Only clicked http or https addresses go to the browser; a window the page opens by itself,
    // or a file, script, data or blank address, is refused even when clicked.
    QTest::newRow("link the learner clicked") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true << true;
    QTest::newRow("plain http, clicked") << "http://kobalin.example/" << true << true;
    QTest::newRow("opened by the page alone") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << false << false;
    QTest::newRow("local file, clicked") << "file:///etc/passwd" << true << false;
    QTest::newRow("script, clicked") << "javascript:alert(1)" << true << false;
    QTest::newRow("data, clicked") << "data:text/html,<h1>hi</h1>" << true << false;
    QTest::newRow("blank window, clicked") << "about:blank" << true << false;
}

void LearnRulesTest::siteVideoNewWindow() {
    QFETCH(QString, url);
    QFETCH(bool, userInitiated);
    QFETCH(bool, toBrowser);
    QCOMPARE(SiteVideoPolicy::opensInBrowser(QUrl(url), userInitiated), toBrowser);
}

void LearnRulesTest::webEngineAsRoot_data() {
    QTest::addColumn<uint>("user");
    QTest::addColumn<bool>("sandboxDisabled");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("canRun");
    // The ordinary user can run; root needs the sandbox turned off or a --no-sandbox flag matched
    // as a whole word, so --no-sandboxes does not count.
    QTest::newRow("ordinary user") << 1000u << false << QByteArray() << true;
    QTest::newRow("root with the sandbox") << 0u << false << QByteArray() << false;
    QTest::newRow("root, sandbox turned off") << 0u << true << QByteArray() << true;
    QTest::newRow("root, --no-sandbox flag") << 0u << false << QByteArray("--disable-gpu --no-sandbox") << true;
    QTest::newRow("root, another flag") << 0u << false << QByteArray("--no-sandboxes") << false;
}

void LearnRulesTest::webEngineAsRoot() {
    QFETCH(uint, user);
    QFETCH(bool, sandboxDisabled);
    QFETCH(QByteArray, flags);
    QFETCH(bool, canRun);
    QCOMPARE(VideoSource::webEngineCanRun(user, sandboxDisabled, flags), canRun);
}

void LearnRulesTest::playerTimeText_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("text");
    // Both values are in milliseconds: 61000 shows 01:01 and 3723000, which is 3723 s, shows
    // 1:02:03 with the hour unpadded; 3499.6 stays at 00:03 and a negative duration shows as zero.
    QTest::newRow("not loaded") << 0.0 << 0.0 << "00:00 / 00:00";
    QTest::newRow("short video") << 3499.6 << 8000.0 << "00:03 / 00:08";
    QTest::newRow("long video") << 61000.0 << 3723000.0 << "01:01 / 1:02:03";
    QTest::newRow("unknown duration") << 1000.0 << -1.0 << "00:01 / 00:00";
}

void LearnRulesTest::playerTimeText() {
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(QString, text);
    QCOMPARE(VideoSource::timeText(position, duration), text);
}

void LearnRulesTest::theSixEbookAddresses() {
    // Each address is the knowledge-site base followed by one path, in the same order as the six
    // labels.
    const QString base = QString::fromUtf8(settings::knowledgeSiteBaseUrl);
    QCOMPARE(LearnLinks::ebookLabels(),
             (QStringList{"Toeic Getting Started", "เตรียมสอบ Toeic ด้วยตัวเอง", "รวมหนังสือ Toeic Pdf", "คลังความรู้ Toeic",
                          "แจกกระดาษคำตอบ Toeic", "อัพเดทตารางสอบ TOEIC"}));
    const QStringList paths{
        "/all-toeic-post-knowledge/",
        "/self-preparing-for-toeic/",
        "/toeic-book/",
        "/all-toeic-knowledge/",
        "/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3%E0%B8%95"
        "%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84-toeic-answer-sheet/",
        "/how-to-enroll-toeic-examination/",
    };
    // Indices 0 to 5 map to the paths in order; -1 and 6, just outside that range, give an empty
    // string.
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(LearnLinks::ebookAddress(i), base + paths.at(i));
    QVERIFY(LearnLinks::ebookAddress(-1).isEmpty());
    QVERIFY(LearnLinks::ebookAddress(6).isEmpty());
    // The course page sits on a different base from the e-book addresses.
    QCOMPARE(LearnLinks::coursePage(), QString::fromUtf8(settings::webSiteBaseUrl) + "/course");
}

void LearnRulesTest::ebookAddressReachesTheOpenerAsWritten() {
    test::FakeLinkLauncher launcher;
    // Index 4 is the percent-encoded path, so it shows whether the launcher receives the address
    // encoded exactly as written.
    const QString address = LearnLinks::ebookAddress(4);
    // waitFor runs the openLink coroutine to its end; it must report success and hand the launcher
    // exactly one URL.
    QVERIFY(QCoro::waitFor(openLink(&launcher, address)));
    QCOMPARE(launcher.launched.size(), 1);
    QCOMPARE(QString::fromLatin1(launcher.launched.first().toEncoded()), address);
}

void LearnRulesTest::wakeLockFollowsPlayback() {
    test::FakeWakeLock lock;
    PlaybackWakeLock playback(&lock);
    playback.setPlaying(true);
    QVERIFY(lock.enabled());
    // A repeated true or false changes nothing, so the five calls leave only three changes on the
    // lock.
    playback.setPlaying(true); // no second enable
    playback.setPlaying(false);
    QVERIFY(!lock.enabled());
    playback.setPlaying(false);
    playback.setPlaying(true);
    QCOMPARE(lock.changes, (QStringList{"enable", "disable", "enable"}));
}

void LearnRulesTest::wakeLockReleasedWithItsScreen_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("closed while playing") << true << QStringList{"enable", "disable"};
    QTest::newRow("closed while paused") << false << QStringList();
}

void LearnRulesTest::wakeLockReleasedWithItsScreen() {
    QFETCH(bool, playing);
    QFETCH(QStringList, changes);
    test::FakeWakeLock lock;
    {
        // The inner scope ends the playback before the checks: destroying it while playing
        // disables the lock, while one that never enabled it sends nothing.
        PlaybackWakeLock playback(&lock);
        playback.setPlaying(playing);
    }
    QCOMPARE(lock.changes, changes);
    QVERIFY(!lock.enabled());
}

QTEST_GUILESS_MAIN(LearnRulesTest)
#include "LearnRulesTest.moc"
