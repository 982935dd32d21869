// The record endpoints and store against the reference service: attempts saved, read back with the server's timestamp
// and deleted with it; part-quiz records through the encrypted get-all; quiz-from-test records and the sections a test
// offers as quizzes; a save that fails while the service is faulty (refusing, cut short, answer lost, no answer
// before Kobalin closes) kept and stored once, and only once, when it recovers; a question starred from the pages,
// found among the saved answers, opened and removed again; and the records screen's list fetched once per confirmed
// save while the screen is there.
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "ReferenceServiceProcess.h"
#include "quiz/QuizFromTest.h"
#include "quiz/QuizFromTestSections.h"
#include "records/FavAnswerProvider.h"
#include "records/GetAnswerRecord.h"
#include "records/GetFavAnswerDetail.h"
#include "records/GetTestFavAnswer.h"
#include "records/PendingSaves.h"
#include "records/RecordAnswerProvider.h"
#include "review/AnswerStar.h"
#include "session/PreferenceKeys.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kobalin;

namespace {
// A catalogue link under the build's former content server address.
QString legacyLink(const char* path) {
    // Appends the path unchanged to the configured legacy base, adding no separator, so
    // "/addNewReading/RC-Test-01" must bring its own leading slash.
    return QString::fromUtf8(kobalin::settings::legacyContentBaseUrl) + QLatin1String(path);
}
} // namespace

namespace {

// Two answers in a fixed order; the tests compare what the service returns with a fresh call, so a
// change here moves every expected record with it.
QJsonArray answers() {
    return {QJsonObject{{"title", "Question 1"}, {"choiceIndex", 3}},
            QJsonObject{{"title", "Question 2"}, {"choiceIndex", 1}}};
}

// Scores keyed by the same titles as answers(); the round trips expect lisofscore back equal to
// this whole array.
QJsonArray scores() {
    return {QJsonObject{{"title", "Question 1"}, {"score", 1}}, QJsonObject{{"title", "Question 2"}, {"score", 0}}};
}

// A timed Reading attempt, built as OrderedJson so the keys keep the order they were added in; the
// round trip expects "00:41:07" back as the time used and "UserOnTimeReading.yes" as userOnTime.
OrderedJson readingTimeUse() {
    return OrderedJson()
        .add("userOnTime", "UserOnTimeReading.yes")
        .add("timeUse", "00:41:07")
        .add("expectedTime", "01:15:00");
}

QStringList titlesOf(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections) {
    QStringList titles;
    for (const auto& section : sections)
        titles << quizFromTestTitle(section).value_or("<none>");
    return titles;
}

} // namespace

// OrderedJson has to be known to Qt's meta-type system before it can be a QTest data column read
// with QFETCH.
Q_DECLARE_METATYPE(kobalin::OrderedJson)

class RecordRequestsTest : public QObject {
    Q_OBJECT
private slots:
    // If the shared service fails to start here, Qt runs none of the test functions that follow.
    void initTestCase();
    void attemptRoundTrip_data();
    void attemptRoundTrip();
    void partQuizRecords();
    void quizFromTestSections_data();
    void quizFromTestSections();
    // Starts its own faulty and then recovered service over one database instead of using
    // m_service.
    void failedSaveIsSentOnceTheServiceRecovers_data();
    void failedSaveIsSentOnceTheServiceRecovers();
    void savedAnswerRoundTrip_data();
    void savedAnswerRoundTrip();
    void recordListFollowsConfirmedSaves();
    void recordListSendsKeptSavesOnceWhenOpened();

private:
    // How many record lists ("answer-and-score/get") the service has answered.
    int recordFetches();

    // Cache directory handed to every service process started here; it is deleted with the test
    // object.
    QTemporaryDir m_cache;
    // One service for most tests; each test or row signs in its own learner id, so lists read back
    // hold only that test's records.
    test::ReferenceServiceProcess m_service;
    // Only mainBaseUrl is filled in, from the running service.
    ServerVariable m_server;
};

void RecordRequestsTest::initTestCase() {
    QVERIFY(m_service.start({}, m_cache.path()));
    m_server.mainBaseUrl = m_service.baseUrl();
}

// readTimeUse separates an empty string, QVariant(""), from no value at all, an invalid QVariant,
// because the no-clock row and the Listening row differ exactly there.
void RecordRequestsTest::attemptRoundTrip_data() {
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QString>("part");
    QTest::addColumn<OrderedJson>("timeUse");
    QTest::addColumn<QVariant>("readTimeUse"); // invalid when none
    QTest::addColumn<QString>("readUserOnTime");

    QTest::newRow("Reading, on time") << "RC-Test-01"
                                      << "Reading" << readingTimeUse() << QVariant("00:41:07")
                                      << "UserOnTimeReading.yes";
    // The clock fields are sent as empty strings and must come back as an empty string rather than
    // as absent.
    QTest::newRow("Reading, no clock")
        << "RC-Test-02"
        << "Reading"
        << OrderedJson().add("userOnTime", "UserOnTimeReading.notTimer").add("timeUse", "").add("expectedTime", "")
        << QVariant("") << "UserOnTimeReading.notTimer";
    // Only userOnTime is sent, so the time used reads back as an invalid QVariant and userOnTime
    // as "".
    QTest::newRow("Listening") << "LC-Test-01"
                               << "Listening" << OrderedJson().add("userOnTime", "") << QVariant() << "";
}

void RecordRequestsTest::attemptRoundTrip() {
    QFETCH(QString, testId);
    QFETCH(QString, part);
    QFETCH(OrderedJson, timeUse);
    QFETCH(QVariant, readTimeUse);
    QFETCH(QString, readUserOnTime);
    // The learner id includes the test id, e.g. "learner-RC-Test-01", so the single record
    // expected below cannot come from another row.
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-" + testId},
                          {prefkey::userSession, m_service.signIn("learner-" + testId)},
                          {prefkey::testId, testId}};
    RecordAnswerProvider store(&preferences, m_server);
    GetAnswerRecord requests(&preferences, m_server);

    // The test id is not an argument: the save takes it from preferences, and the result is the
    // text "success" or "fail".
    QCOMPARE(QCoro::waitFor(requests.saveAnswerToCloud(answers(), part, scores(), timeUse)), QString("success"));
    // The fetch both returns the records and keeps them in the store, which is why answerRecords()
    // must equal the returned list.
    const QList<AnswerRecordModel> records = QCoro::waitFor(store.getAnswerFromCloud(part));
    QCOMPARE(records.size(), 1);
    QCOMPARE(store.answerRecords(), records);
    const AnswerRecordModel& saved = records.first();
    QVERIFY(saved.timestamp.has_value());
    // The timestamp is assigned by the server and must be exactly thirteen digits; on failure the
    // actual value is printed.
    QVERIFY2(QRegularExpression("^\\d{13}$").match(*saved.timestamp).hasMatch(), qPrintable(*saved.timestamp));
    QCOMPARE(saved.timeUse.timeUseValue(), readTimeUse);
    QCOMPARE(saved.timeUse.userOnTime, std::optional(readUserOnTime));
    QCOMPARE(saved.lisofanswer, answers());
    QCOMPARE(saved.lisofscore, scores());

    // Deletion is keyed by part and the server's timestamp, so the timestamp read back is the only
    // way to address this attempt.
    QCOMPARE(QCoro::waitFor(requests.deleteAnswerInCloud(part, *saved.timestamp)), QString("success"));
    QVERIFY(QCoro::waitFor(store.getAnswerFromCloud(part)).isEmpty());
    // The store's list follows the last fetch, here the one just made after the delete.
    QVERIFY(store.answerRecords().isEmpty());
    // Capture starts only now, so the single line counted comes from the repeated delete alone.
    test::LogCapture log;
    // The record is already gone: the service answers 404, the call returns "fail" and logs
    // exactly one line.
    QCOMPARE(QCoro::waitFor(requests.deleteAnswerInCloud(part, *saved.timestamp)), QString("fail"));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error status 404"));
}

// Quiz attempts are saved under "Part1" but read with "Part 1"; each FinishQuizModel is keyed by
// test id and carries one timestamped entry.
void RecordRequestsTest::partQuizRecords() {
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-quiz"},
                          {prefkey::userSession, m_service.signIn("learner-quiz")},
                          {prefkey::testId, "LC-Quiz-P1-2"}};
    GetAnswerRecord requests(&preferences, m_server);
    QCOMPARE(
        QCoro::waitFor(requests.saveAnswerToCloud(answers(), "Part1", scores(), OrderedJson().add("userOnTime", ""))),
        QString("success"));
    // The save reads the test id from preferences at call time, so changing it makes the second
    // save a separate quiz record.
    preferences.values[prefkey::testId] = "LC-Quiz-P1-3";
    QCOMPARE(QCoro::waitFor(requests.saveAnswerToCloud(answers(), "Part1", scores(), readingTimeUse())),
             QString("success"));

    const QList<FinishQuizModel> quizzes = QCoro::waitFor(requests.getQuizAnswerFromCloud("Part 1"));
    QStringList ids;
    for (const FinishQuizModel& quiz : quizzes) {
        ids << quiz.id;
        QCOMPARE(quiz.data.timestamp.size(), 1);
        QCOMPARE(quiz.data.timestamp.first().lisofscore, scores());
    }
    // Sorted before comparing so the order the service returns them in does not matter.
    ids.sort();
    QCOMPARE(ids, (QStringList{"LC-Quiz-P1-2", "LC-Quiz-P1-3"}));
    // A part with no saves gives an empty list, not a failure.
    QVERIFY(QCoro::waitFor(requests.getQuizAnswerFromCloud("Part 2")).isEmpty());

    // Deletes by part and test id; the record of the other test id must remain.
    QCOMPARE(QCoro::waitFor(requests.deleteQuizAnswerInCloud("Part1", "LC-Quiz-P1-2")), QString("success"));
    const QList<FinishQuizModel> left = QCoro::waitFor(requests.getQuizAnswerFromCloud("Part 1"));
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().id, QString("LC-Quiz-P1-3"));
}

// Each row pairs a legacy catalogue link with its section and the test id the loader should store
// in preferences.
void RecordRequestsTest::quizFromTestSections_data() {
    QTest::addColumn<QString>("detailsLink");
    QTest::addColumn<TestPart>("section");
    QTest::addColumn<QString>("testId");

    QTest::newRow("Reading") << legacyLink("/addNewReading/RC-Test-01") << TestPart::reading << "RC-Test-01";
    QTest::newRow("Listening") << legacyLink("/addNewListeningRealTest/LC-Test-02") << TestPart::listening
                               << "LC-Test-02";
}

void RecordRequestsTest::quizFromTestSections() {
    QFETCH(QString, detailsLink);
    QFETCH(TestPart, section);
    QFETCH(QString, testId);
    test::FakePreferences preferences;
    // No testId is set here; the loader must write it from the link.
    preferences.values = {{prefkey::userId, "learner-sections-" + testId},
                          {prefkey::userSession, m_service.signIn("learner-sections-" + testId)}};
    RecordAnswerProvider store(&preferences, m_server);
    QuizFromTest quizFromTest(&preferences, &store, m_server);
    GetAnswerRecord requests(&preferences, m_server);

    // With false and nothing saved yet, every section of the test is offered; the store keeps the
    // returned list.
    const QuizFromTestResult fresh = QCoro::waitFor(quizFromTest.getTestFromQuizData(detailsLink, false, section));
    QVERIFY2(fresh.ok(), qPrintable(fresh.failure));
    QCOMPARE(preferences.values.value(prefkey::testId), testId); // stored by the loader
    const QStringList all = titlesOf(fresh.sections);
    // At least three sections, so taking the second still leaves sections before and after it.
    QVERIFY(all.size() >= 3);
    QVERIFY(all.first().startsWith("Question 1 - Question "));
    QVERIFY(store.quizFromTestRecords().isEmpty());
    QCOMPARE(store.quizFromTestSections(), fresh.sections);

    // The section title is the id the quiz-from-test record is saved and deleted under.
    const QString taken = all.at(1);
    QCOMPARE(QCoro::waitFor(requests.saveQuizFromTestToCloud(answers(), taken, scores(), readingTimeUse())),
             QString("success"));

    // With true only sections that have a saved record come back, here just the one taken, and the
    // store's records show its id and answers.
    const QuizFromTestResult done = QCoro::waitFor(quizFromTest.getTestFromQuizData(detailsLink, true, section));
    QVERIFY(done.ok());
    QCOMPARE(titlesOf(done.sections), QStringList{taken});
    QCOMPARE(store.quizFromTestSections(), done.sections);
    QCOMPARE(store.quizFromTestRecords().size(), 1);
    QCOMPARE(store.quizFromTestRecords().first().id, taken);
    QCOMPARE(store.quizFromTestRecords().first().data.timestamp.first().lisofanswer, answers());

    // false now leaves out the taken section and keeps the others in their order, i.e. the full
    // list with index 1 removed.
    const QuizFromTestResult notDone = QCoro::waitFor(quizFromTest.getTestFromQuizData(detailsLink, false, section));
    QStringList expected = all;
    expected.removeAt(1);
    QCOMPARE(titlesOf(notDone.sections), expected);

    // Deleted by title alone; afterwards the learner has no quiz-from-test records at all.
    QCOMPARE(QCoro::waitFor(requests.deleteQuizFromTestCloud(taken)), QString("success"));
    QVERIFY(QCoro::waitFor(requests.getQuizFromTestCloud()).isEmpty());
}

// Each value is passed to the service as "--fault answer-and-score/save=<value>"; the row names
// say how that save answer goes wrong.
void RecordRequestsTest::failedSaveIsSentOnceTheServiceRecovers_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("500") << "500";
    QTest::newRow("reply cut short") << "truncated";
    QTest::newRow("answer lost after the save was stored") << "lost";
    QTest::newRow("no answer, and Kobalin closed meanwhile") << "hang";
}

void RecordRequestsTest::failedSaveIsSentOnceTheServiceRecovers() {
    QFETCH(QString, fault);
    QTemporaryDir data;
    // The database lives outside the service process, so the recovered service sees the same
    // sessions and any save the faulty one stored.
    const QString database = data.filePath("records.sqlite");
    // Both PendingSaves instances below read and write this one file, which is how the kept save
    // crosses the restart.
    const QString kept = data.filePath(PendingSaves::fileName);
    test::ReferenceServiceProcess faulty;
    QVERIFY(faulty.start({"--database", database, "--fault", "answer-and-score/save=" + fault}, m_cache.path()));
    // The session is kept in the records: the recovered service knows it too.
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-kept"},
                          {prefkey::userSession, faulty.signIn("learner-kept")},
                          {prefkey::testId, "RC-Test-02"}};
    const ServerVariable faultyServer{faulty.baseUrl()};
    test::LogCapture log;
    {
        // Scoped so the first PendingSaves and requests are destroyed before the service stops, as
        // when Kobalin closes.
        PendingSaves pending(&preferences, kept, faultyServer);
        GetAnswerRecord requests(&preferences, faultyServer);
        // answerSave only builds the save; pending.send sends it and keeps it until the service
        // confirms it.
        const RecordSave save = QCoro::waitFor(requests.answerSave(answers(), "Reading", scores(), readingTimeUse()));
        auto sending = pending.send(save);
        if (fault == "hang") {
            // In the hang case the request is never answered; a second reader of the same file
            // already finds the save, and the send is abandoned with the block.
            QVERIFY(PendingSaves(&preferences, kept, faultyServer).holds(save)); // on disk while it waits
        } else {
            QCOMPARE(QCoro::waitFor(std::move(sending)), QString("fail"));
            // retry returns how many saves are still kept: one while the service keeps failing.
            QCOMPARE(QCoro::waitFor(pending.retry()), 1); // still faulty
            QCOMPARE(QCoro::waitFor(pending.pendingRecords("Reading")).size(), 1);
        }
    }
    faulty.stop();

    // The next start, against the recovered service with the same records.
    test::ReferenceServiceProcess recovered;
    // Same database, no fault.
    QVERIFY(recovered.start({"--database", database}, m_cache.path()));
    const ServerVariable server{recovered.baseUrl()};
    PendingSaves pending(&preferences, kept, server);
    RecordAnswerProvider store(&preferences, server);
    // The kept save is sent and nothing stays kept; in the "lost" case the service already stored
    // it, yet only one record may exist afterwards.
    QCOMPARE(QCoro::waitFor(pending.retry()), 0);
    QVERIFY(QCoro::waitFor(pending.pendingRecords("Reading")).isEmpty());
    // A second retry finds nothing left and returns 0 again.
    QCOMPARE(QCoro::waitFor(pending.retry()), 0);
    const QList<AnswerRecordModel> records = QCoro::waitFor(store.getAnswerFromCloud("Reading"));
    QCOMPARE(records.size(), 1); // saved once, not twice
    QCOMPARE(records.first().lisofanswer, answers());
    // The time use from readingTimeUse survives keeping and resending.
    QCOMPARE(records.first().timeUse.userOnTime, std::optional<QString>("UserOnTimeReading.yes"));
}

// kind is the group kind expected back ("Test" or "Quiz"); displayTitle is what the star passes on
// and the opened group must show.
void RecordRequestsTest::savedAnswerRoundTrip_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QString>("questionTitle");
    QTest::addColumn<QString>("displayTitle");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Listening test") << "Listening"
                                    << "LC-Test-01"
                                    << "Question 40"
                                    << "Listening ชุดที่ 1"
                                    << "Test";
    QTest::newRow("Reading test") << "Reading"
                                  << "RC-Test-01"
                                  << "Question 3"
                                  << "Reading ชุดที่ 1"
                                  << "Test";
    QTest::newRow("Reading quiz, read with the Listening key") << "Part 6"
                                                               << "RC-Quiz-P6-2"
                                                               << "Question 2"
                                                               << "Question 2"
                                                               << "Quiz";
}

void RecordRequestsTest::savedAnswerRoundTrip() {
    QFETCH(QString, part);
    QFETCH(QString, testId);
    QFETCH(QString, questionTitle);
    QFETCH(QString, displayTitle);
    QFETCH(QString, kind);
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-star-" + testId},
                          {prefkey::userSession, m_service.signIn("learner-star-" + testId)}};
    GetTestFavAnswer requests(&preferences, m_server);
    FavAnswerProvider favourites(&preferences, m_server);
    // The question as the star receives it: the test id under "quizContentID" and the question
    // title.
    const QVariantMap question{{"quizContentID", testId}, {"title", questionTitle}};
    QCOMPARE(QCoro::waitFor(requests.getTestFavAnswer(part, questionTitle, testId)), QString("not saved"));

    // The star is configured through Qt properties, with the request and favourites objects
    // wrapped as QVariant pointers.
    AnswerStar fromPages;
    fromPages.setProperty("requests", QVariant::fromValue(&requests));
    fromPages.setProperty("favourites", QVariant::fromValue(&favourites));
    fromPages.setProperty("question", question);
    fromPages.setProperty("part", part);
    fromPages.setProperty("displayTitle", displayTitle);
    // Tapping an unsaved star saves the question, after which saved() is true and the service
    // reports "success".
    QCoro::waitFor(fromPages.tapped());
    QVERIFY(fromPages.saved());
    QCOMPARE(QCoro::waitFor(requests.getTestFavAnswer(part, questionTitle, testId)), QString("success"));

    // Saved answers come back grouped by test id (docid); one question starred gives one group.
    const QList<FavAnswerModel> groups = QCoro::waitFor(favourites.getAllFavAnswers(part));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().docid, std::optional<QString>(testId));
    QCOMPARE(groups.first().kind(), kind);
    // Opening the first group makes its display title and question titles available for the page.
    QVERIFY(favourites.openGroup(0));
    QCOMPARE(favourites.selectedDisplayTitle(), displayTitle);
    QCOMPARE(favourites.selectedQuestionTitles(), QStringList{questionTitle});
    // Detail is looked up by part, title, kind and test id and holds just the starred question.
    const QList<Questions> detail =
        QCoro::waitFor(GetFavAnswerDetail(m_server).getFavAnswerDetail(part, questionTitle, kind, testId));
    QCOMPARE(detail.size(), 1);
    QCOMPARE(detail.first().title, QJsonValue(questionTitle));

    // Set up as on the saved-answers page and already saved, so this tap removes the answer
    // instead of saving it.
    AnswerStar fromSavedAnswers;
    fromSavedAnswers.setProperty("requests", QVariant::fromValue(&requests));
    fromSavedAnswers.setProperty("favourites", QVariant::fromValue(&favourites));
    fromSavedAnswers.setProperty("question", question);
    fromSavedAnswers.setProperty("part", part);
    fromSavedAnswers.setProperty("fromSavedAnswers", true);
    fromSavedAnswers.setSaved(true);
    // Removing the group's last answer must ask the page to close exactly once.
    QSignalSpy closing(&fromSavedAnswers, &AnswerStar::closeRequested);
    QCoro::waitFor(fromSavedAnswers.tapped());
    QCOMPARE(closing.size(), 1);
    QVERIFY(favourites.favAnswers().isEmpty()); // refreshed: the group went with its last answer
    QVERIFY(favourites.selectedQuestionTitles().isEmpty());
    QCOMPARE(QCoro::waitFor(requests.getTestFavAnswer(part, questionTitle, testId)), QString("not saved"));
}

// Counts request-log lines whose second space-separated field ends with "/answer-and-score/get";
// the log is cumulative across tests, so callers compare differences.
int RecordRequestsTest::recordFetches() {
    const QStringList lines = m_service.requestLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.section(' ', 1, 1).endsWith("/answer-and-score/get");
    }));
}

// The records screen's list, while the screen is there, is fetched once for each confirmed save of its test and
// part, and not for a save of another test; once the screen has gone, not at all.
void RecordRequestsTest::recordListFollowsConfirmedSaves() {
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-history"},
                          {prefkey::userSession, m_service.signIn("learner-history")},
                          {prefkey::testId, "RC-Test-01"}};
    // An empty path is passed as the kept-saves file.
    PendingSaves pending(&preferences, QString(), m_server);
    RecordAnswerProvider store(&preferences, m_server);
    // Links the store to confirmations of saves sent through pending, which is what triggers
    // re-fetching the open list.
    store.followSaves(&pending);
    GetAnswerRecord requests(&preferences, m_server);
    LoadedList* list = store.recordList();
    // Switches the test id only while the save is built, then restores "RC-Test-01", so the
    // records opened stay those of "RC-Test-01"; returns the send result.
    const auto saveOf = [&](const QString& testId) {
        preferences.values.insert(prefkey::testId, testId);
        const RecordSave save = QCoro::waitFor(requests.answerSave(answers(), "Reading", scores(), readingTimeUse()));
        preferences.values.insert(prefkey::testId, "RC-Test-01");
        return QCoro::waitFor(pending.send(save));
    };
    // Passed to openRecords as the screen; destroying it ends the list's following of saves.
    auto screen = std::make_unique<QObject>();

    // Baseline taken each time because the request log only grows.
    int fetches = recordFetches();
    // Opening the records fetches the list once, empty for this learner.
    store.openRecords("Reading", screen.get());
    QTRY_VERIFY(list->loaded());
    QCOMPARE(list->count(), 0);
    QCOMPARE(recordFetches(), fetches + 1);

    fetches = recordFetches();
    // A confirmed save of the open test and part brings one fetch; the row shows the server's
    // timestamp and is not pending.
    QCOMPARE(saveOf("RC-Test-01"), QString("success"));
    QTRY_COMPARE(list->count(), 1);
    const QVariantMap row = list->get(0).toMap();
    QVERIFY(!row.value("pending").toBool());
    QVERIFY(QRegularExpression("^\\d{13}$").match(row.value("timestamp").toString()).hasMatch());
    QCOMPARE(row.value("lisofanswer").toList().size(), answers().size());
    QTest::qWait(300); // a second fetch would be answered by now
    QCOMPARE(recordFetches(), fetches + 1);

    fetches = recordFetches();
    // A save of another test causes no fetch and leaves the list as it was.
    QCOMPARE(saveOf("RC-Test-02"), QString("success"));
    QTest::qWait(300);
    QCOMPARE(recordFetches(), fetches);
    QCOMPARE(list->count(), 1);

    // With the screen destroyed, even a save of the open test fetches nothing; the baseline still
    // holds, as the previous save added no fetch.
    screen.reset();
    QCOMPARE(saveOf("RC-Test-01"), QString("success"));
    QTest::qWait(300);
    QCOMPARE(recordFetches(), fetches);
    QCOMPARE(list->count(), 1);
}

// A save kept while the service was away: opening the records screen (again) sends it, and the list that follows
// shows it saved, with one fetch (the confirmation of the save sent on opening asks for no second one).
void RecordRequestsTest::recordListSendsKeptSavesOnceWhenOpened() {
    // Pending saves are kept in this file, shared by pending and by offline below.
    QTemporaryDir data;
    const QString kept = data.filePath(PendingSaves::fileName);
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-kept-history"},
                          {prefkey::userSession, m_service.signIn("learner-kept-history")},
                          {prefkey::testId, "RC-Test-02"}};
    PendingSaves pending(&preferences, kept, m_server);
    RecordAnswerProvider store(&preferences, m_server);
    store.followSaves(&pending);
    LoadedList* list = store.recordList();
    {
        // Destroyed at the end of the block, so the screen of this first visit is gone before the
        // save is kept.
        QObject earlierVisit;
        store.openRecords("Reading", &earlierVisit);
        QTRY_VERIFY(list->loaded());
        QCOMPARE(list->count(), 0);
    }
    {
        // An address the send is expected not to reach, so the save fails and stays in the kept
        // file.
        const ServerVariable away{"http://127.0.0.1:1"};
        PendingSaves offline(&preferences, kept, away);
        const RecordSave save = QCoro::waitFor(
            GetAnswerRecord(&preferences, away).answerSave(answers(), "Reading", scores(), readingTimeUse()));
        QCOMPARE(QCoro::waitFor(offline.send(save)), QString("fail"));
    }
    QObject screen;
    const int fetches = recordFetches();
    // Reopening sends the kept save through pending and then loads the list, which shows it with
    // no error and not pending.
    store.openRecords("Reading", &screen);
    QTRY_VERIFY(list->loaded());
    QCOMPARE(list->error(), QString());
    QCOMPARE(list->count(), 1);
    QVERIFY(!list->get(0).toMap().value("pending").toBool());
    // After the confirmed send nothing is kept for this user.
    QVERIFY(pending.savesOf("learner-kept-history").isEmpty());
    QTest::qWait(300);
    // Exactly one fetch: the confirmation of the save sent on opening does not trigger a second.
    QCOMPARE(recordFetches(), fetches + 1);
}

QTEST_GUILESS_MAIN(RecordRequestsTest)
#include "RecordRequestsTest.moc"
