// What the quiz screens' actions set up on the prepared attempt and send: choosing a part, taking a quiz or reading its
// answers, reviewing and deleting a finished quiz, and the two quiz requests.
#include "quiz/QuizActions.h"
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "core/ServiceClient.h"
#include "practice/AttemptSubmission.h"
#include "practice/TestAndQuizProvider.h"
#include "quiz/GetQuiz.h"
#include "quiz/QuizCatalogue.h"
#include "quiz/QuizFromTest.h"
#include "quiz/QuizRules.h"
#include "records/RecordAnswerProvider.h"
#include "session/PreferenceKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

namespace {

// Base address of the local test server with no trailing slash. The request paths checked below
// all begin with a slash.
ServerVariable serverOf(const test::RawHttpServer& raw) {
    return ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)};
}

// The quiz actions with their collaborators, all pointed at one server.
struct Actions {
    // Members are built in declaration order, and each constructor receives the addresses of
    // members declared before it, so the fields must keep this order.
    explicit Actions(const ServerVariable& server)
        : records(&preferences, server), quizFromTest(&preferences, &records, server),
          catalogue(&preferences, &store, server),
          actions(&preferences, &store, &catalogue, &quizFromTest, &records, server) {}
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    RecordAnswerProvider records;
    QuizFromTest quizFromTest;
    QuizCatalogue catalogue;
    QuizActions actions;
};

// Builds a catalogue entry with number, contest id and link set. The section is the same for every
// entry.
TitlePageDataModel quiz(qint64 number, const QString& id, const QString& link) {
    TitlePageDataModel model;
    model.quizNumber = number;
    model.quizContestID = id;
    model.testSection = QStringLiteral("Question-Response");
    model.quizLink = link;
    return model;
}

// Builds a finished quiz with one attempt holding the given answers and a single score of 1 for
// Question 1. Its card therefore counts one correct answer.
FinishQuizModel finishedWithAnswers(const QString& id, const QJsonArray& answers) {
    FinishQuizModel model;
    model.id = id;
    AnswerRecordModel attempt;
    attempt.lisofanswer = answers;
    attempt.lisofscore = {QJsonObject{{"title", "Question 1"}, {"score", 1}}};
    model.data.timestamp = {attempt};
    return model;
}

const QJsonArray recordedAnswers{QJsonObject{{"title", "Question 1"}, {"choiceIndex", 2}},
                                 QJsonObject{{"title", "Question 2"}, {"choiceIndex", 4}}};

} // namespace

class QuizActionsTest : public QObject {
    Q_OBJECT
private slots:
    void choosingAPart_data();
    void choosingAPart();
    void kindOfAttempt();
    void takingOrReadingAQuiz();
    void quizFromTestIsSavedUnderItsTitle();
    void reviewingAFinishedQuiz_data();
    void reviewingAFinishedQuiz();
    void finishedQuizCardsFollowTheStore();
    void deletingAFinishedQuizRefreshesTheList();
    void catalogueRequest();
    void contentRequestStoresTheQuizFirst_data();
    void contentRequestStoresTheQuizFirst();
    void failedContentRequestIsEmpty();
    void quizRequestsEndWithTheViewThatWaits();
    void refreshEndsWithTheCatalogue();
    void laterFetchWinsOverAnEarlierAnswer();
};

// Parts 1 to 4 are Listening and Parts 5 to 7 Reading. The rows check both ends of each range.
void QuizActionsTest::choosingAPart_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<TestPart>("section");
    QTest::newRow("Part 1") << "Part 1" << TestPart::listening;
    QTest::newRow("Part 4") << "Part 4" << TestPart::listening;
    QTest::newRow("Part 5") << "Part 5" << TestPart::reading;
    QTest::newRow("Part 7") << "Part 7" << TestPart::reading;
}

void QuizActionsTest::choosingAPart() {
    QFETCH(QString, part);
    QFETCH(TestPart, section);
    Actions a(ServerVariable{});
    // choosePart records the section name and derives Listening or Reading from it, but leaves the
    // selected quiz part unset.
    a.actions.choosePart(part);
    QCOMPARE(a.store.sectionName(), part);
    QCOMPARE(a.store.testPart(), section);
    QVERIFY(a.store.selectedQuizPart().isEmpty()); // the list of the part has not opened yet

    // The part kind is cleared first, so the checks below show that openPartList derives it again
    // on its own.
    a.store.attempt()->setTestPart(TestPart::notSelect);
    a.actions.openPartList(part);
    QCOMPARE(a.store.selectedQuizPart(), part);
    QCOMPARE(a.store.testPart(), section);
}

void QuizActionsTest::kindOfAttempt() {
    Actions a(ServerVariable{});
    // showQuizParts marks a plain quiz, while takeTestAsQuizzes marks quizzes cut from a test.
    a.actions.showQuizParts();
    QCOMPARE(a.store.actionType(), ActionType::normalQuiz);
    a.actions.takeTestAsQuizzes();
    QCOMPARE(a.store.actionType(), ActionType::quizFromTest);
}

void QuizActionsTest::takingOrReadingAQuiz() {
    Actions a(ServerVariable{});
    // Puts every field an earlier attempt could touch into a non-default state, so each action
    // below must reset all of them.
    const auto dirty = [&a] {
        a.store.attempt()->setTestStatus(TestStatus::justFinished);
        a.store.attempt()->setIsResuming(true);
        a.store.attempt()->setOnTimeStatus(UserOnTimeReading::no);
        a.store.attempt()->setSecondsLeftText("12");
        a.store.attempt()->setTimeUse("00:00:12");
        a.store.attempt()->setExpectedTime("01:15:00");
        a.store.updateAnswerAndScore(1, 2, "Question 1");
    };
    dirty();
    // Taking a quiz starts fresh: new status, not resuming, no timer, empty time texts, and no
    // answers or scores.
    a.actions.takeQuiz();
    QCOMPARE(a.store.testStatus(), TestStatus::newTest);
    QVERIFY(!a.store.isResuming());
    QCOMPARE(a.store.onTimeStatus(), UserOnTimeReading::notTimer);
    QCOMPARE(a.store.secondsLeftText(), QString(""));
    QCOMPARE(a.store.timeUse(), QString(""));
    QCOMPARE(a.store.expectedTime(), QString(""));
    QVERIFY(a.store.userAnswers().isEmpty() && a.store.userScores().isEmpty());

    dirty();
    // Reading the answers only shows them, so nothing from the earlier attempt may remain here
    // either.
    a.actions.readQuizAnswers();
    QCOMPARE(a.store.testStatus(), TestStatus::onlySeeAnswer);
    QVERIFY(!a.store.isResuming());
    QVERIFY(a.store.userAnswers().isEmpty() && a.store.userScores().isEmpty());

    dirty();
    // A quiz from a test is keyed by the range title of its questions and starts like a new quiz.
    a.actions.startQuizFromTest("Question 7 - Question 14");
    QCOMPARE(a.store.quizFromTestId(), QString("Question 7 - Question 14"));
    QCOMPARE(a.store.testStatus(), TestStatus::newTest);
    QCOMPARE(a.store.expectedTime(), QString(""));
    QVERIFY(a.store.userAnswers().isEmpty());
}

void QuizActionsTest::quizFromTestIsSavedUnderItsTitle() {
    test::RawHttpServer raw;
    Actions a(serverOf(raw));
    a.preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "LC-Test-01"}};
    QuizTopSectionDataAndQuestionDetailsModel section;
    for (int number = 7; number <= 14; ++number) {
        Questions question;
        question.title = QStringLiteral("Question %1").arg(number);
        section.quizDetails.append(question);
    }
    // The card title for a section joins its first and last question titles, here Question 7 and
    // Question 14.
    const QString title = quizrules::quizFromTestCards({section}, {}, false).first().toMap().value("title").toString();
    QCOMPARE(title, QString("Question 7 - Question 14"));

    // Both actions run before startAttempt, and the saved body below shows the screen's attempt
    // carrying the title they prepared.
    a.actions.takeTestAsQuizzes();
    a.actions.startQuizFromTest(title);
    QObject screen;
    Attempt* attempt = a.store.startAttempt(&screen); // the quiz screen's own attempt
    AttemptSubmission submission(&a.preferences, serverOf(raw));
    submission.finish(attempt);
    // Saving uses the quiz-from-test path. The body takes testid and user id from preferences and
    // the quiz title from the attempt. It sends empty answer and score lists and the reset time
    // fields with no timer.
    QCOMPARE(QCoro::waitFor(submission.save(*attempt, false)), QString("success"));
    QCOMPARE(raw.requests.first().path, QByteArray("/v2/test-and-quiz/user/answer-and-score/save-quiz-from-test"));
    QCOMPARE(raw.requests.first().body,
             QByteArray(R"({"request":{"testid":"LC-Test-01","id":"u-1","answer":[],"score":[],)"
                        R"("quizTitle":"Question 7 - Question 14","timeUse":)"
                        R"({"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":""}}})"));
}

void QuizActionsTest::reviewingAFinishedQuiz_data() {
    QTest::addColumn<QList<TitlePageDataModel>>("titles");
    QTest::addColumn<FinishQuizModel>("record");
    QTest::addColumn<QString>("opened"); // the link of the quiz opened, empty when none
    // Both catalogue entries share one part, and a record is matched to an entry by its contest
    // id.
    const QList catalogue{quiz(1, "LC-Quiz-P2-1", "link 1"), quiz(2, "LC-Quiz-P2-2", "link 2")};
    QTest::newRow("in the catalogue") << catalogue << finishedWithAnswers("LC-Quiz-P2-2", recordedAnswers) << "link 2";
    // An id missing from the catalogue opens nothing.
    QTest::newRow("not in the catalogue") << catalogue << finishedWithAnswers("LC-Quiz-P2-9", recordedAnswers) << "";
    // A record with no attempt has no answers to show, so it opens nothing even though its id is
    // listed.
    FinishQuizModel noAttempt;
    noAttempt.id = "LC-Quiz-P2-1";
    QTest::newRow("record without an attempt") << catalogue << noAttempt << "";
    QTest::newRow("catalogue entry without a link")
        << QList{quiz(2, "LC-Quiz-P2-2", QString())} << finishedWithAnswers("LC-Quiz-P2-2", recordedAnswers) << "";
}

void QuizActionsTest::reviewingAFinishedQuiz() {
    QFETCH(QList<TitlePageDataModel>, titles);
    QFETCH(FinishQuizModel, record);
    QFETCH(QString, opened);
    Actions a(ServerVariable{});
    a.store.setQuizTitles(titles);
    // Another finished quiz comes first in the list, so the lookup must go by id, not by position.
    a.store.setFinishedQuizzes({finishedWithAnswers("LC-Quiz-P2-5", {}), record});
    // Leftover state from an earlier attempt, used to prove that a review which opens nothing
    // changes nothing.
    a.store.attempt()->setTestStatus(TestStatus::justFinished);
    a.store.attempt()->setIsResuming(true);
    a.store.updateAnswerAndScore(0, 1, "Question 9");
    const QJsonArray before = a.store.userAnswers();

    const QVariant quiz = a.actions.reviewFinishedQuiz(record.id);
    if (opened.isEmpty()) {
        QVERIFY(!quiz.isValid());
        QCOMPARE(a.store.testStatus(), TestStatus::justFinished); // nothing opens, nothing changes
        QCOMPARE(a.store.userAnswers(), before);
        return;
    }
    // The returned value is the catalogue entry as a map, carrying its link and id for the screen
    // to open.
    QCOMPARE(quiz.toMap().value("quizLink").toString(), opened);
    QCOMPARE(quiz.toMap().value("quizContestID").toString(), record.id);
    QCOMPARE(a.store.testStatus(), TestStatus::onlySeeAnswer);
    QVERIFY(!a.store.isResuming());
    // The review loads the record's answers but not its scores, and it sets answer-only status
    // without resuming.
    QCOMPARE(a.store.userAnswers(), recordedAnswers);
    QVERIFY(a.store.userScores().isEmpty());
}

void QuizActionsTest::finishedQuizCardsFollowTheStore() {
    Actions a(ServerVariable{});
    QSignalSpy changed(&a.actions, &QuizActions::finishedQuizCardsChanged);
    FinishQuizModel noAttempt;
    noAttempt.id = "short";
    a.store.setFinishedQuizzes({finishedWithAnswers("RC-Quiz-P5-12", recordedAnswers), noAttempt});
    // Setting the store's finished quizzes once emits exactly one card change.
    QCOMPARE(changed.size(), 1);
    const QVariantList cards = a.actions.finishedQuizCards();
    QCOMPARE(cards.size(), 2);
    // A card holds the id, the closing number of a hyphenated id and the count of correct scores
    // (here 1 from its single score of 1). It also says whether an attempt exists to review.
    QCOMPARE(cards.at(0).toMap(),
             (QVariantMap{{"id", "RC-Quiz-P5-12"}, {"number", "12"}, {"correct", 1}, {"reviewable", true}}));
    // An id with no hyphen is shown whole as its number. A record with no attempt has 0 correct
    // and is not reviewable.
    QCOMPARE(cards.at(1).toMap(),
             (QVariantMap{{"id", "short"}, {"number", "short"}, {"correct", 0}, {"reviewable", false}}));
}

void QuizActionsTest::deletingAFinishedQuizRefreshesTheList() {
    test::RawHttpServer raw;
    raw.respond(200, "{}");
    Actions a(serverOf(raw));
    // The stored test id differs from the quiz being deleted, so the delete body is shown to use
    // the argument.
    a.preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "LC-Quiz-P4-9"}};
    a.store.attempt()->setSelectedQuizPart("Part 4");
    QSignalSpy announced(&a.store, &TestAndQuizProvider::changed);
    test::LogCapture log;

    // Delete resolves once the server replies, and the refresh it starts continues afterwards, so
    // all three requests are awaited with a retrying wait.
    QCOMPARE(QCoro::waitFor(a.actions.deleteFinishedQuiz("LC-Quiz-P4-2")), QString("success"));
    QTRY_COMPARE(raw.requests.size(), 3);
    QCOMPARE(announced.size(), 0); // the catalogue reloads its own list: no screen is told to fetch it again
    const QByteArray v2 = "/v2/test-and-quiz";
    QCOMPARE(raw.requests.at(0).path, v2 + "/user/answer-and-score/delete-quiz");
    // The part name loses its space, so "Part 4" becomes "Part4", and the deleted quiz's id is
    // sent as testid.
    QCOMPARE(raw.requests.at(0).body, QByteArray(R"({"request":{"testid":"LC-Quiz-P4-2","id":"u-1","part":"Part4"}})"));
    // After the delete, the part's finished quizzes are fetched again, then the part's catalogue.
    QCOMPARE(raw.requests.at(1).path, v2 + "/user/answer-and-score/get-all");
    QCOMPARE(raw.requests.at(1).body, QByteArray(R"({"request":{"id":"u-1","part":"Part4"}})"));
    QCOMPARE(raw.requests.at(2).path, v2 + "/quiz/quiz-title/get-quiz-title");
    QCOMPARE(raw.requests.at(2).body, QByteArray(R"({"request":{"quizPart":"Part4"}})"));
}

void QuizActionsTest::catalogueRequest() {
    test::RawHttpServer raw;
    // The reply carries an empty data array, which yields an empty title list.
    raw.respond(200, R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])");
    test::FakePreferences preferences;
    GetQuiz request(&preferences, serverOf(raw));
    QVERIFY(QCoro::waitFor(request.getQuizTitle("Part 7")).isEmpty());
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(raw.requests.first().path, QByteArray("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"));
    // The part's space is dropped here too, and fetching the catalogue writes nothing to
    // preferences.
    QCOMPARE(raw.requests.first().body, QByteArray(R"({"request":{"quizPart":"Part7"}})"));
    QVERIFY(preferences.operations.isEmpty());
}

void QuizActionsTest::contentRequestStoresTheQuizFirst_data() {
    QTest::addColumn<TestPart>("section");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("quizId");
    const QString legacy = QString::fromUtf8(settings::legacyContentBaseUrl);
    QTest::newRow("Listening") << TestPart::listening << legacy + "/addNew/LC-Quiz-P2-1"
                               << QByteArray("/v2/test-and-quiz/quiz/get-listening-quiz") << "LC-Quiz-P2-1";
    QTest::newRow("Reading") << TestPart::reading << legacy + "/addNewReading/RC-Quiz-P6-3"
                             << QByteArray("/v2/test-and-quiz/quiz/get-reading-quiz") << "RC-Quiz-P6-3";
}

void QuizActionsTest::contentRequestStoresTheQuizFirst() {
    QFETCH(TestPart, section);
    QFETCH(QString, link);
    QFETCH(QByteArray, path);
    QFETCH(QString, quizId);
    test::RawHttpServer raw;
    raw.respond(200, R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])");
    test::FakePreferences preferences;
    // Preferences start with a different test id, so the write made by getQuiz can be seen.
    preferences.values = {{prefkey::testId, "RC-Test-01"}};
    QString storedWhenAsked;
    // Captures the stored id at the moment the server sees the request, proving the write happens
    // before the request is sent.
    connect(&raw, &test::RawHttpServer::requestReceived,
            [&] { storedWhenAsked = preferences.values.value(prefkey::testId); });
    GetQuiz request(&preferences, serverOf(raw));
    QVERIFY(QCoro::waitFor(request.getQuiz(link, section)).isEmpty());
    QCOMPARE(storedWhenAsked, quizId);
    // Exactly one preference operation takes place: the test id write.
    QCOMPARE(preferences.operations, QStringList{"write testId"});
    QCOMPARE(raw.requests.first().path, path);
    // The path follows the Listening or Reading section, and the body's testid is the identifier
    // with the server prefix removed.
    QCOMPARE(raw.requests.first().body, R"({"request":{"testid":")" + quizId.toUtf8() + R"("}})");
}

void QuizActionsTest::failedContentRequestIsEmpty() {
    test::RawHttpServer raw;
    raw.respond(404, "no quiz");
    test::FakePreferences preferences;
    GetQuiz request(&preferences, serverOf(raw));
    test::LogCapture log;
    // A failed request gives an empty result and logs exactly one error line.
    QVERIFY(QCoro::waitFor(request.getQuiz("LC-Quiz-P2-1", TestPart::listening)).isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error "));
}

// A quiz that is still coming when its screen closes ends empty; a part list whose screen has gone asks for
// nothing.
void QuizActionsTest::quizRequestsEndWithTheViewThatWaits() {
    test::RawHttpServer raw;
    // Requests are held unanswered so the owner can be destroyed while one is pending.
    raw.withhold();
    test::FakePreferences preferences;
    GetQuiz request(&preferences, serverOf(raw));
    auto quizView = std::make_unique<QObject>();
    test::LogCapture log;
    auto quiz = request.getQuiz("RC-Quiz-P5-1", TestPart::reading, RequestOwner(quizView.get()));
    QTRY_COMPARE(raw.requests.size(), 1);
    quizView.reset();
    QVERIFY(QCoro::waitFor(quiz).isEmpty());
    // Destroying the owner cancels the request, and the only log line is the error carrying the
    // cancellation message.
    QCOMPARE(log.lines, QStringList{"error " + ServiceClient::cancelledFailure()});

    test::RawHttpServer answering;
    answering.respond(200, "[]");
    Actions a(serverOf(answering));
    a.preferences.values = {{prefkey::userId, "u-1"}};
    a.store.attempt()->setSelectedQuizPart("Part 5");
    auto listView = std::make_unique<QObject>();
    // The owner is taken while the view is alive, then the view is destroyed before the fetch
    // starts.
    const RequestOwner listOwner(listView.get());
    listView.reset();
    QVERIFY(QCoro::waitFor(a.catalogue.getQuizData(listOwner)).isEmpty());
    QVERIFY(answering.requests.isEmpty()); // neither the finished quizzes nor the catalogue are asked for
}

// A refresh started behind a screen (after a delete or a finished quiz) belongs to the catalogue: when the catalogue
// goes while the refresh waits, the answer that still arrives neither writes into the store nor asks for more.
void QuizActionsTest::refreshEndsWithTheCatalogue() {
    test::RawHttpServer raw;
    raw.withhold();
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-1"}};
    TestAndQuizProvider store;
    store.attempt()->setSelectedQuizPart("Part 3");
    auto catalogue = std::make_unique<QuizCatalogue>(&preferences, &store, serverOf(raw));
    // refresh is not awaited, and the retrying wait confirms its first request reached the server.
    catalogue->refresh();
    QTRY_COMPARE(raw.requests.size(), 1);
    catalogue.reset();
    const QList<FinishQuizModel> finished{finishedWithAnswers("LC-Quiz-P3-1", recordedAnswers)};
    // Gives the store finished quizzes that a late answer could overwrite. The spies start after
    // this, so this set is not counted.
    store.setFinishedQuizzes(finished);
    QSignalSpy finishedChanged(&store, &TestAndQuizProvider::finishedQuizzesChanged);
    QSignalSpy titlesChanged(&store, &TestAndQuizProvider::quizTitlesChanged);
    raw.respond(200, "[]");
    // Releases the withheld request with an empty list as its answer.
    raw.answerPending();
    QTest::qWait(200); // time for an answer to come back and for a catalogue request to be sent after it
    // No catalogue request followed the late answer, and the store kept its one finished quiz.
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(finishedChanged.size(), 0);
    QCOMPARE(titlesChanged.size(), 0);
    QCOMPARE(store.finishedQuizzes().size(), 1);
}

// Two fetches whose answers come back in reverse order: the later fetch (another part) is the one that fills the
// store; the earlier one's late answer neither writes into the store nor asks for its catalogue.
void QuizActionsTest::laterFetchWinsOverAnEarlierAnswer() {
    test::RawHttpServer raw;
    raw.withhold();
    // Sets the answer that every released request receives, while withhold keeps requests pending
    // until released.
    raw.respond(200, "[]");
    Actions a(serverOf(raw));
    a.preferences.values = {{prefkey::userId, "u-1"}};
    a.store.attempt()->setSelectedQuizPart("Part 3");
    // The earlier fetch is for Part 3, and its first request asks for that part's finished
    // quizzes.
    auto earlier = a.catalogue.getQuizData();
    QTRY_COMPARE(raw.requests.size(), 1);
    a.store.attempt()->setSelectedQuizPart("Part 4");
    auto later = a.catalogue.getQuizData();
    QTRY_COMPARE(raw.requests.size(), 2);

    raw.answerLatest(); // the later fetch's finished quizzes, then its catalogue
    // The later fetch's answer sets off its catalogue request as the third request.
    QTRY_COMPARE(raw.requests.size(), 3);
    raw.answerLatest();
    QVERIFY(QCoro::waitFor(later).isEmpty());
    const QList<FinishQuizModel> finished{finishedWithAnswers("LC-Quiz-P4-1", recordedAnswers)};
    a.store.setFinishedQuizzes(finished); // stands for what the later fetch read
    QSignalSpy finishedChanged(&a.store, &TestAndQuizProvider::finishedQuizzesChanged);

    raw.answerPending(); // the earlier fetch's finished quizzes arrive last
    QVERIFY(QCoro::waitFor(earlier).isEmpty());
    QCOMPARE(finishedChanged.size(), 0);
    // Still three requests: the earlier fetch did not go on to ask for Part 3's catalogue, and the
    // third request was for Part 4.
    QCOMPARE(raw.requests.size(), 3);
    QCOMPARE(raw.requests.at(2).body, QByteArray(R"({"request":{"quizPart":"Part4"}})"));
}

QTEST_MAIN(QuizActionsTest)
#include "QuizActionsTest.moc"
