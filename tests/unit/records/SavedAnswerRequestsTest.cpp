// The saved-answer requests and the star against a raw loopback server: the exact path and body of every
// request, how each answer is read, and the star's sequence of requests from the question pages and from the
// saved answers.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "records/FavAnswerProvider.h"
#include "records/GetFavAnswerDetail.h"
#include "records/GetTestFavAnswer.h"
#include "review/AnswerStar.h"
#include "session/PreferenceKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

namespace {

// The base address is the loopback server's URL with its trailing slash stripped, so it ends at
// the port before a request path is added.
ServerVariable serverOf(const test::RawHttpServer& raw) {
    return ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)};
}

// Every saved-answer request goes under this prefix. The operations add "get", "save", "delete",
// "get-all" or "see-answer/get".
const QByteArray favPath = "/v2/test-and-quiz/user/fav-answer/";

// The key "quesionNumber" is used as it stands. Here it holds the same value as "title", so either
// could supply questionTitle.
QVariantMap reviewedQuestion() {
    return {{"quizContentID", "LC-Test-01"}, {"title", "Question 12"}, {"quesionNumber", "Question 12"}};
}

} // namespace

class SavedAnswerRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void requestBodies_data();
    void requestBodies();
    void answersAreJsonTexts_data();
    void answersAreJsonTexts();
    void groupsKeepWhatReads();
    void detailWithoutAKeySendsNothing();
    void starFromThePages();
    void starFromTheSavedAnswers();
    void failedSaveLeavesTheStarGrey();

private:
    // Holds the user id and the session token. init resets both, and signed-out rows clear them.
    test::FakePreferences m_preferences;
    std::unique_ptr<test::RawHttpServer> m_server;
};

// QTest calls init before each test function. Every test therefore starts with a new server whose
// default reply is the JSON text "success".
void SavedAnswerRequestsTest::init() {
    m_preferences.values = {{prefkey::userId, "learner-42"}, {prefkey::userSession, "5e55i0n-t0k.en"}};
    m_server = std::make_unique<test::RawHttpServer>();
    m_server->respond(200, R"("success")");
}

void SavedAnswerRequestsTest::requestBodies_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    // Bodies are compared byte for byte, so the key order and spacing of each expected body must
    // match the request exactly.
    QTest::newRow("check") << "check" << true << favPath + "get"
                           << QByteArray(R"({"request":{"id":"learner-42","testid":"LC-Test-01","part":"Listening",)"
                                         R"("questionTitle":"Question 12"}})");
    QTest::newRow("save") << "save" << true << favPath + "save"
                          << QByteArray(R"({"request":{"id":"learner-42","testid":"LC-Test-01","part":"Listening",)"
                                        R"("questionTitle":"Question 12","displayTitle":"Listening ชุดที่ 1"}})");
    QTest::newRow("delete") << "delete" << true << favPath + "delete"
                            << QByteArray(R"({"request":{"id":"learner-42","testid":"LC-Test-01","part":"Listening",)"
                                          R"("questionTitle":"Question 12"}})");
    // With no user id stored, the id is still sent, as the text "null", not left out.
    QTest::newRow("check, signed out") << "check" << false << favPath + "get"
                                       << QByteArray(R"({"request":{"id":"null","testid":"LC-Test-01",)"
                                                     R"("part":"Listening","questionTitle":"Question 12"}})");
    QTest::newRow("groups") << "groups" << true << favPath + "get-all"
                            << QByteArray(R"({"request":{"id":"learner-42","part":"Part 5"}})");
    QTest::newRow("groups, signed out") << "groups" << false << favPath + "get-all"
                                        << QByteArray(R"({"request":{"id":"null","part":"Part 5"}})");
    // The detail body carries no id and adds testOrQuiz. Its arguments come in the order part,
    // title, kind, testid, which differs from the key order in the body.
    QTest::newRow("detail") << "detail" << true << favPath + "see-answer/get"
                            << QByteArray(R"({"request":{"testid":"RC-Quiz-P6-2","questionTitle":"Question 2",)"
                                          R"("part":"Part 6","testOrQuiz":"Quiz"}})");
}

void SavedAnswerRequestsTest::requestBodies() {
    QFETCH(QString, operation);
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    // Clearing the preferences removes the session along with the user id, so signed-out rows
    // expect no authorization header.
    if (!signedIn)
        m_preferences.values.clear();
    GetTestFavAnswer requests(&m_preferences, serverOf(*m_server));
    FavAnswerProvider groups(&m_preferences, serverOf(*m_server));
    test::LogCapture log; // the detail's answer is not an envelope here
    // QCoro::waitFor runs the event loop until the coroutine finishes, so the server has recorded
    // the request before the checks below.
    if (operation == "check")
        QCoro::waitFor(requests.getTestFavAnswer("Listening", "Question 12", "LC-Test-01"));
    else if (operation == "save")
        QCoro::waitFor(requests.saveTestFavAnswer("Listening", "Question 12", "Listening ชุดที่ 1", "LC-Test-01"));
    else if (operation == "delete")
        QCoro::waitFor(requests.deleteFavAnswer("Listening", "Question 12", "LC-Test-01"));
    else if (operation == "groups")
        QCoro::waitFor(groups.getAllFavAnswers("Part 5"));
    else
        QCoro::waitFor(
            GetFavAnswerDetail(serverOf(*m_server)).getFavAnswerDetail("Part 6", "Question 2", "Quiz", "RC-Quiz-P6-2"));
    // There is exactly one request, and it is a POST, even for the reads ("get", "get-all",
    // "see-answer/get").
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().method, QByteArray("POST"));
    QCOMPARE(m_server->requests.first().path, path);
    QCOMPARE(m_server->requests.first().body, body);
    // The learner's own saved answers carry the session; the content of a question is no learner's data.
    const bool learnersData = signedIn && operation != "detail";
    QCOMPARE(m_server->requests.first().header("authorization"),
             learnersData ? QByteArray("Bearer 5e55i0n-t0k.en") : QByteArray());
}

void SavedAnswerRequestsTest::answersAreJsonTexts_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("saved");
    // The columns hold the reply's status and raw body, then what the check and the save each
    // return.
    QTest::addColumn<QStringList>("logged"); // of the two requests: each failure's text alone
    QTest::newRow("saved") << 200 << QByteArray(R"("success")") << "success"
                           << "success" << QStringList{};
    QTest::newRow("not saved") << 200 << QByteArray(R"("not saved")") << "not saved"
                               << "not saved" << QStringList{};
    // The check returns the body as it came, while the save needs a JSON text. Only the save
    // fails, so only one line is logged.
    QTest::newRow("not a JSON text") << 200 << QByteArray("success") << "success"
                                     << "fail" << QStringList{"expected a JSON text, got: success"};
    // A JSON object is passed through by the check unchanged but makes the save return "fail".
    QTest::newRow("an object") << 200 << QByteArray(R"({"status":"success"})") << R"({"status":"success"})"
                               << "fail" << QStringList{R"(expected a JSON text, got: {"status":"success"})"};
    // On status 500 both calls return "fail", and each logs the status and body, giving two
    // identical lines.
    QTest::newRow("server error") << 500 << QByteArray(R"("success")") << "fail"
                                  << "fail" << QStringList{R"(status 500: "success")", R"(status 500: "success")"};
}

void SavedAnswerRequestsTest::answersAreJsonTexts() {
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, checked);
    QFETCH(QString, saved);
    QFETCH(QStringList, logged);
    m_server->respond(status, reply);
    GetTestFavAnswer requests(&m_preferences, serverOf(*m_server));
    test::LogCapture log;
    // The check runs before the save, and the expected log list follows that order.
    QCOMPARE(QCoro::waitFor(requests.getTestFavAnswer("Reading", "Question 3", "RC-Test-01")), checked);
    QCOMPARE(QCoro::waitFor(requests.saveTestFavAnswer("Reading", "Question 3", "Reading 1", "RC-Test-01")), saved);
    QCOMPARE(log.lines, logged);
}

void SavedAnswerRequestsTest::groupsKeepWhatReads() {
    FavAnswerProvider store(&m_preferences, serverOf(*m_server));
    // There are three groups. The first has titles and one answer. The second has no displayTitle
    // key. The third has an empty displayTitle array. Only the second is dropped, so an empty
    // array still counts as having titles.
    m_server->respond(200, R"([{"docid":"RC-Test-01","data":{"displayTitle":[{"displayTitle":"Reading 1"}],)"
                           R"("favAnswer":[{"questionTitle":"Question 3"}]}},)"
                           R"({"docid":"RC-Test-02","data":{"favAnswer":[]}},)"
                           R"({"docid":"RC-Quiz-P5-1","data":{"displayTitle":[],"favAnswer":[]}}])");
    test::LogCapture log;
    QSignalSpy changed(&store, &FavAnswerProvider::changed);
    const QList<FavAnswerModel> groups = QCoro::waitFor(store.getAllFavAnswers("Reading"));
    QCOMPARE(groups.size(), 2); // the group without its titles is left out
    // Index 1 is the docid "RC-Quiz-P5-1", which reads as kind "Quiz".
    QCOMPARE(groups.at(1).kind(), QString("Quiz"));
    QCOMPARE(store.favAnswers(), groups);
    QCOMPARE(log.lines.size(), 1); // the cause alone, without a prefix
    QVERIFY2(log.lines.first().contains("displayTitle") && !log.lines.first().startsWith("error "),
             qPrintable(log.lines.first()));
    // getAllFavAnswers stores its result in favAnswers() but emits no changed signal.
    QCOMPARE(changed.size(), 0); // fetching alone announces nothing

    // A 500 reply makes the fetch return an empty list without clearing the stored groups.
    m_server->respond(500, "down");
    QVERIFY(QCoro::waitFor(store.getAllFavAnswers("Reading")).isEmpty());
    QCOMPARE(store.favAnswers(), groups); // a failure leaves the groups as they were
    // The server still answers 500 here, yet refreshData emits changed once, so the signal comes
    // even when the fetch fails.
    QCoro::waitFor(store.refreshData("Reading"));
    QCOMPARE(changed.size(), 1);
}

// With this testid the call returns empty and the server records no request at all.
void SavedAnswerRequestsTest::detailWithoutAKeySendsNothing() {
    QVERIFY(QCoro::waitFor(
                GetFavAnswerDetail(serverOf(*m_server)).getFavAnswerDetail("Part 5", "Question 1", "Quiz", "Quiz-P5"))
                .isEmpty());
    QVERIFY(m_server->requests.isEmpty());
}

void SavedAnswerRequestsTest::starFromThePages() {
    GetTestFavAnswer requests(&m_preferences, serverOf(*m_server));
    AnswerStar star;
    // The request object is handed to the star as a QObject pointer inside a QVariant. The star
    // keeps no ownership, and `requests` outlives it in this scope.
    star.setProperty("requests", QVariant::fromValue(&requests));
    star.setProperty("question", reviewedQuestion());
    star.setProperty("part", "Listening");
    star.setProperty("displayTitle", "Listening ชุดที่ 1");
    QSignalSpy closing(&star, &AnswerStar::closeRequested);
    // A first tap on a grey star sends one save that includes displayTitle and turns the star
    // saved.
    QCoro::waitFor(star.tapped());
    QVERIFY(star.saved());
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().path, favPath + "save");
    QCOMPARE(m_server->requests.first().body,
             QByteArray(R"({"request":{"id":"learner-42","testid":"LC-Test-01","part":"Listening",)"
                        R"("questionTitle":"Question 12","displayTitle":"Listening ชุดที่ 1"}})"));
    QCoro::waitFor(star.tapped()); // a yellow star from the pages: nothing more
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(closing.size(), 0);
}

void SavedAnswerRequestsTest::starFromTheSavedAnswers() {
    GetTestFavAnswer requests(&m_preferences, serverOf(*m_server));
    FavAnswerProvider favourites(&m_preferences, serverOf(*m_server));
    // One group is loaded so that openGroup(0) succeeds. The recorded requests are then cleared
    // and the reply reset, so only the star's own requests are counted.
    m_server->respond(200, R"([{"docid":"LC-Test-01","data":{"displayTitle":[{"displayTitle":"Listening 1"}],)"
                           R"("favAnswer":[{"questionTitle":"Question 12"}]}}])");
    QCoro::waitFor(favourites.getAllFavAnswers("Listening"));
    QVERIFY(favourites.openGroup(0));
    m_server->requests.clear();
    m_server->respond(200, R"("success")");

    AnswerStar star;
    star.setProperty("requests", QVariant::fromValue(&requests));
    star.setProperty("favourites", QVariant::fromValue(&favourites));
    // The question has no "title", yet the delete body below still carries questionTitle "Question
    // 12", which comes from quesionNumber.
    star.setProperty("question", QVariantMap{{"quizContentID", "LC-Test-01"}, {"quesionNumber", "Question 12"}});
    star.setProperty("part", "Listening");
    star.setProperty("fromSavedAnswers", true);
    // The star starts yellow. With fromSavedAnswers set, a tap deletes the answer instead of doing
    // nothing as it does from the pages.
    star.setSaved(true);
    QSignalSpy closing(&star, &AnswerStar::closeRequested);
    QSignalSpy refreshed(&favourites, &FavAnswerProvider::changed);
    test::LogCapture log; // the refresh is answered with a text here
    // One tap sends the delete, then a get-all for the same part. It emits changed once and asks
    // once for the sheet to close.
    QCoro::waitFor(star.tapped());
    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(m_server->requests.at(0).path, favPath + "delete");
    QCOMPARE(m_server->requests.at(0).body,
             QByteArray(R"({"request":{"id":"learner-42","testid":"LC-Test-01","part":"Listening",)"
                        R"("questionTitle":"Question 12"}})"));
    QCOMPARE(m_server->requests.at(1).path, favPath + "get-all");
    QCOMPARE(m_server->requests.at(1).body, QByteArray(R"({"request":{"id":"learner-42","part":"Listening"}})"));
    // The refresh receives "success" rather than a list, yet changed is still emitted once.
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(closing.size(), 1);
}

void SavedAnswerRequestsTest::failedSaveLeavesTheStarGrey() {
    // Every request in this test answers 500, so each save fails.
    m_server->respond(500, R"("error")");
    GetTestFavAnswer requests(&m_preferences, serverOf(*m_server));
    AnswerStar star;
    star.setProperty("requests", QVariant::fromValue(&requests));
    star.setProperty("question", reviewedQuestion());
    star.setProperty("part", "Listening");
    test::LogCapture log;
    QCoro::waitFor(star.tapped());
    // After a failed save the star is neither saved nor left busy, which is why the second tap
    // below is accepted.
    QVERIFY(!star.saved());
    QVERIFY(!star.busy());
    QCoro::waitFor(star.tapped()); // a grey star can be tapped again
    // Two requests show that each tap on a grey star sends a save.
    QCOMPARE(m_server->requests.size(), 2);
}

QTEST_GUILESS_MAIN(SavedAnswerRequestsTest)
#include "SavedAnswerRequestsTest.moc"
