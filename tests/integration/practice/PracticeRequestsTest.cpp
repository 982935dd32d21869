// The catalogue and test content requests: exact bodies on a raw server, and real content from the reference
// service (decrypted, grouped and ordered).
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "ReferenceServiceProcess.h"
#include "practice/GetListeningTest.h"
#include "practice/GetReadingTest.h"
#include "practice/TestAndQuizProvider.h"
#include "practice/TestTitle.h"
#include "session/PreferenceKeys.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {
// A catalogue link under the build's former content server address.
QString legacyLink(const char* path) {
    // Content requests use only what follows this prefix; RC-9 is taken from the end of such a
    // link in contentRequestStoresTheIdentifierFirst.
    return QString::fromUtf8(kobalin::settings::legacyContentBaseUrl) + QLatin1String(path);
}
} // namespace

namespace {
// Gives the number of questions on each page, in page order.
QList<int> pageSizes(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections) {
    QList<int> sizes;
    for (const auto& section : sections)
        sizes << section.quizDetails.size();
    return sizes;
}

// Gives the number read from each page's first question title, for example "Question 32" gives 32.
// Every page needs at least one question.
QList<int> firstNumbers(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections) {
    QList<int> numbers;
    for (const auto& section : sections)
        numbers << section.quizDetails.first().title.toString().remove("Question ").toInt();
    return numbers;
}
} // namespace

class PracticeRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogueBodyCarriesUserAndSessionAsText_data();
    void catalogueBodyCarriesUserAndSessionAsText();
    void contentRequestStoresTheIdentifierFirst();
    void catalogueFromTheService();
    void listeningTestFromTheService();
    void readingTestFromTheService();
    void failingContentGivesNoPages();
    void contentWithoutPagesSaysWhy_data();
    void contentWithoutPagesSaysWhy();

private:
    QTemporaryDir m_cache;
    test::ReferenceServiceProcess m_service;
    ServerVariable m_server;
};

void PracticeRequestsTest::initTestCase() {
    QVERIFY(m_service.start({}, m_cache.path()));
    // Only the main address is set; the other members of ServerVariable keep their defaults.
    m_server.mainBaseUrl = m_service.baseUrl();
}

void PracticeRequestsTest::catalogueBodyCarriesUserAndSessionAsText_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("body");
    // When signed out, both members are the text "null" inside JSON strings, not JSON null values.
    QTest::newRow("signed out") << false << QByteArray(R"({"request":{"id":"null","session":"null"}})");
    QTest::newRow("signed in") << true << QByteArray(R"({"request":{"id":"u-123456","session":"tok"}})");
}

void PracticeRequestsTest::catalogueBodyCarriesUserAndSessionAsText() {
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, body);
    test::RawHttpServer raw;
    // A "Fail" status yields an empty catalogue and one error line.
    raw.respond(200, R"({"status":"Fail"})");
    test::FakePreferences preferences;
    if (signedIn)
        preferences.values = {{prefkey::userId, "u-123456"}, {prefkey::userSession, "tok"}};
    TestAndQuizProvider store;
    TestTitle catalogue(&preferences, &store, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    test::LogCapture log;
    QVERIFY(QCoro::waitFor(catalogue.getTestTitle("Reading")).isEmpty());
    QCOMPARE(raw.requests.size(), 1);
    // The last segment of the path is the section passed to getTestTitle.
    QCOMPARE(raw.requests.first().path, QByteArray("/v2/test-and-quiz/test/test-title/Reading"));
    QCOMPARE(raw.requests.first().body, body);
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error "));
}

void PracticeRequestsTest::contentRequestStoresTheIdentifierFirst() {
    test::RawHttpServer raw;
    raw.respond(200, "[]");
    test::FakePreferences preferences;
    QString storedWhenAsked;
    // This reads the stored test id at the moment the server receives the request, which shows
    // that the id was stored before sending.
    connect(&raw, &test::RawHttpServer::requestReceived, this,
            [&] { storedWhenAsked = preferences.values.value(prefkey::testId); });
    GetReadingTest reading(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    test::LogCapture log;
    QVERIFY(QCoro::waitFor(reading.getReadingTest(legacyLink("/addNewReading/RC-9"))).isEmpty());
    // The body carries only the last segment of the link, not the whole link.
    QCOMPARE(raw.requests.first().body, QByteArray(R"({"request":{"testid":"RC-9"}})"));
    QCOMPARE(storedWhenAsked, QString("RC-9"));
    QCOMPARE(log.lines.size(), 1); // a list without element 0 is a failed request
}

void PracticeRequestsTest::catalogueFromTheService() {
    test::FakePreferences preferences;
    // This request needs a real session, so the user signs in on the service.
    preferences.values = {{prefkey::userId, "learner-0001"}, {prefkey::userSession, m_service.signIn("learner-0001")}};
    TestAndQuizProvider store;
    TestTitle catalogue(&preferences, &store, m_server);
    for (const QString section : {"Listening", "Reading"}) {
        const auto tests = QCoro::waitFor(catalogue.getTestTitle(section));
        QVERIFY2(tests.size() >= 2, qPrintable(section));
        for (qsizetype i = 1; i < tests.size(); ++i)
            QVERIFY(tests[i - 1].index.value_or(-1) >= tests[i].index.value_or(-1));
        QVERIFY(!tests.first().displayTitle.isEmpty());
    }

    const auto listening = QCoro::waitFor(catalogue.getTestTitle("Listening"));
    // Choosing a test stores it as the selection and saves its identifier, not its link, as the
    // test id.
    QCoro::waitFor(catalogue.chooseTest(listening.first()));
    QCOMPARE(store.selectedTest(), QList{listening.first()});
    QVERIFY(!preferences.values.value(prefkey::testId).contains("/"));
    QVERIFY(preferences.values.value(prefkey::testId).startsWith("LC-"));
}

void PracticeRequestsTest::listeningTestFromTheService() {
    test::FakePreferences preferences;
    GetListeningTest listening(&preferences, m_server);
    const auto pages = QCoro::waitFor(listening.getListeningTest(legacyLink("/addNewListeningRealTest/LC-Test-01")));
    // The 100 Listening questions fall into 27 pages: 6 + 8 + 7 + 10 = 31 questions, then 23 pages
    // of 3 for questions 32 to 100.
    QList<int> expected{6, 8, 7, 10};
    for (int i = 0; i < 23; ++i)
        expected << 3;
    QCOMPARE(pageSizes(pages), expected);
    QCOMPARE(firstNumbers(pages).first(), 1);
    // The last page starts at 98 and holds 98 to 100.
    QCOMPARE(firstNumbers(pages).last(), 98);
    // Loading stores the identifier taken from the end of the link.
    QCOMPARE(preferences.values.value(prefkey::testId), QString("LC-Test-01"));
    const Questions& photo = pages.first().quizDetails.first();
    QVERIFY(photo.imgURL.toString().startsWith("http"));
    // The first photo question has an image address, and its description is the string "nil".
    QCOMPARE(photo.questionDescription, QJsonValue("nil"));
}

void PracticeRequestsTest::readingTestFromTheService() {
    test::FakePreferences preferences;
    GetReadingTest reading(&preferences, m_server);
    const auto pages = QCoro::waitFor(reading.getReadingTest(legacyLink("/addNewReading/RC-Test-01")));
    QVERIFY(!pages.isEmpty());
    const QList<int> numbers = firstNumbers(pages);
    // Reading pages come back ordered by their first question number.
    QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
    QCOMPARE(numbers.first(), 1);
    int questions = 0;
    for (const auto& page : pages)
        questions += page.quizDetails.size();
    QCOMPARE(questions, 100);
}

void PracticeRequestsTest::failingContentGivesNoPages() {
    test::RawHttpServer raw;
    raw.respond(500, "down", "text/plain");
    test::FakePreferences preferences;
    GetListeningTest listening(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    test::LogCapture log;
    // A bare identifier is passed here instead of a link.
    QVERIFY(QCoro::waitFor(listening.getListeningTest("LC-Test-01")).isEmpty());
    // The failure log line joins the status and the body of the reply.
    QCOMPARE(log.lines, QStringList{"error status 500: down"});
}

void PracticeRequestsTest::contentWithoutPagesSaysWhy_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("failure");
    const QByteArray noData = R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])";
    const QByteArray undecodable =
        R"([{"user":"00112233445566778899aabbccddeeff","data":["AAAAAAAAAAAAAAAAAAAAAA=="]}])";
    // Each section gets three rows, six rows in all.
    for (const bool listening : {false, true}) {
        const char* section = listening ? "Listening" : "Reading";
        QTest::addRow("%s, status 500", section) << listening << 500 << QByteArray("down") << "status 500: down";
        // An empty data list and data that cannot be decrypted give the same failure. The failure
        // text differs by section: Listening reports its question count, and Reading uses the
        // shared failure text.
        const QString noPages = listening ? QStringLiteral("a Listening test needs 100 questions, got 0")
                                          : TestContentRequest::noPagesFailure();
        QTest::addRow("%s, no data", section) << listening << 200 << noData << noPages;
        QTest::addRow("%s, nothing decrypts", section) << listening << 200 << undecodable << noPages;
    }
}

void PracticeRequestsTest::contentWithoutPagesSaysWhy() {
    QFETCH(bool, listening);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, failure);
    test::RawHttpServer raw;
    // Only the 200 replies are labelled JSON.
    raw.respond(status, body, status == 200 ? "application/json" : "text/plain");
    test::FakePreferences preferences;
    const ServerVariable server{raw.url().toString(QUrl::StripTrailingSlash)};
    test::LogCapture log;
    const TestContent content = listening
                                    ? QCoro::waitFor(GetListeningTest(&preferences, server).loadListeningTest("LC-1"))
                                    : QCoro::waitFor(GetReadingTest(&preferences, server).loadReadingTest("RC-1"));
    QVERIFY(content.sections.isEmpty());
    QCOMPARE(content.failure, failure);
    // The failure text is also logged, after an "error " prefix.
    QVERIFY2(log.lines.contains("error " + content.failure), qPrintable(log.lines.join('\n')));
}

// These requests need no window.
QTEST_GUILESS_MAIN(PracticeRequestsTest)
#include "PracticeRequestsTest.moc"
