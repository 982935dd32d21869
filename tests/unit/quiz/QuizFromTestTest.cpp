// A full test offered as quizzes: which sections are done, which tests cannot be offered, and that a failed
// load changes nothing in the record store.
#include "quiz/QuizFromTest.h"
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "ScriptHost.h"
#include "core/ServiceClient.h"
#include "practice/TestContentRequest.h"
#include "quiz/QuizFromTestSections.h"
#include "records/RecordAnswerProvider.h"
#include "session/PreferenceKeys.h"

#include <QTest>

using namespace kobalin;

namespace {

// A catalogue link under the build's former content server address.
QString legacyLink(const char* path) {
    // The settings base and the path are joined with no separator, so each path passed here begins
    // with a slash, as in "/addNewReading/RC-Test-07"; links of this form are the ones whose
    // identifier the loader takes from the last segment.
    return QString::fromUtf8(kobalin::settings::legacyContentBaseUrl) + QLatin1String(path);
}

// Points the code under test at the local fake server, with the trailing slash of its URL
// stripped.
ServerVariable serverOf(const test::RawHttpServer& raw) {
    return ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)};
}

// Builds a section whose questions carry only titles, in the order given; an empty list gives a
// section with no questions, as the "second without questions" row needs.
QuizTopSectionDataAndQuestionDetailsModel sectionOf(QStringList titles) {
    QuizTopSectionDataAndQuestionDetailsModel section;
    for (const QString& title : titles) {
        Questions question;
        question.title = title;
        section.quizDetails << question;
    }
    return section;
}

} // namespace

class QuizFromTestTest : public QObject {
    Q_OBJECT
private slots:
    void testWithoutSectionsFailsBeforeAnyChange_data();
    void testWithoutSectionsFailsBeforeAnyChange();
    void viewThatWaitedHasGone();
    void qmlGetsTheFailure();
    void doneSectionsByTitle_data();
    void doneSectionsByTitle();
    void sectionsThatCannotBeOffered_data();
    void sectionsThatCannotBeOffered();
};

// One row per part; the loader path is the only request expected, the stored test id is the last
// segment of the link, and the failure is the loader's own text, taken from TestContentRequest for
// Reading and spelled out for Listening.
void QuizFromTestTest::testWithoutSectionsFailsBeforeAnyChange_data() {
    QTest::addColumn<TestPart>("section");
    QTest::addColumn<QString>("detailsLink");
    QTest::addColumn<QByteArray>("loaderPath");
    QTest::addColumn<QString>("storedTestId");
    QTest::addColumn<QString>("failure"); // the loader's own

    QTest::newRow("Reading") << TestPart::reading << legacyLink("/addNewReading/RC-Test-07")
                             << QByteArray("/v2/test-and-quiz/test/reading-test/get-reading-test") << "RC-Test-07"
                             << TestContentRequest::noPagesFailure();
    QTest::newRow("Listening") << TestPart::listening << legacyLink("/addNewListeningRealTest/LC-Test-07")
                               << QByteArray("/v2/test-and-quiz/test/listening-test/get-listening-test") << "LC-Test-07"
                               << "a Listening test needs 100 questions, got 0";
}

// The store is seeded with a record and sections before the call, so any write by a failed load
// would show up in the last two comparisons.
void QuizFromTestTest::testWithoutSectionsFailsBeforeAnyChange() {
    QFETCH(TestPart, section);
    QFETCH(QString, detailsLink);
    QFETCH(QByteArray, loaderPath);
    QFETCH(QString, storedTestId);
    QFETCH(QString, failure);
    test::RawHttpServer raw;
    // Every request gets this reply, whose data list is empty, so the loader finds no questions;
    // for Listening that is 0 of the 100 questions its failure text asks for.
    raw.respond(200, R"([{"user":"00112233445566778899aabbccddeeff","data":[]}])");
    test::FakePreferences preferences;
    RecordAnswerProvider store(&preferences, serverOf(raw));
    QuizFromTest quizFromTest(&preferences, &store, serverOf(raw));
    FinishQuizModel earlierRecord;
    earlierRecord.id = "Question 1 - Question 3";
    store.setQuizFromTestRecords({earlierRecord});
    store.setQuizFromTestSections({sectionOf({"Question 1", "Question 3"})});
    test::LogCapture log;

    // QCoro::waitFor runs the coroutine to its end on this thread, so all requests are recorded by
    // the time the checks run.
    const QuizFromTestResult result = QCoro::waitFor(quizFromTest.getTestFromQuizData(detailsLink, true, section));
    QVERIFY(!result.ok());
    QCOMPARE(result.failure, failure);
    // A single request means the loader's failure stops the load before the records are fetched.
    QCOMPARE(raw.requests.size(), 1); // no records are asked for
    QCOMPARE(raw.requests.first().path, loaderPath);
    // The test id is still stored from the link even though the load fails, e.g. "RC-Test-07" from
    // ".../addNewReading/RC-Test-07".
    QCOMPARE(preferences.values.value(prefkey::testId), storedTestId);
    QCOMPARE(store.quizFromTestRecords(), QList{earlierRecord});
    QCOMPARE(store.quizFromTestSections(), QList{sectionOf({"Question 1", "Question 3"})});
}

// The screen that asked is gone before the test is loaded: nothing is asked, and nothing in the store changes.
void QuizFromTestTest::viewThatWaitedHasGone() {
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    RecordAnswerProvider store(&preferences, serverOf(raw));
    QuizFromTest quizFromTest(&preferences, &store, serverOf(raw));
    store.setQuizFromTestSections({sectionOf({"Question 1", "Question 3"})});
    // The view is destroyed before the call, so the RequestOwner already refers to an object that
    // is gone when the load starts.
    auto view = std::make_unique<QObject>();
    const RequestOwner owner(view.get());
    view.reset();
    test::LogCapture log;

    const QuizFromTestResult result = QCoro::waitFor(
        quizFromTest.getTestFromQuizData(legacyLink("/addNewReading/RC-Test-07"), false, TestPart::reading, owner));
    // The owner's absence gives ServiceClient's cancelled failure, and the empty request list
    // shows that the check comes before any request is sent.
    QCOMPARE(result.failure, ServiceClient::cancelledFailure());
    QVERIFY(raw.requests.isEmpty());
    QCOMPARE(store.quizFromTestSections(), QList{sectionOf({"Question 1", "Question 3"})});
}

// A section counts as taken when a record id equals "first title - last title" exactly; with
// showDone true only taken sections are kept, otherwise only the others, in section order either
// way. The middle section gives "Question 4 - Question 6", and the one-question section gives
// "Question 7 - Question 7".
void QuizFromTestTest::doneSectionsByTitle_data() {
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<bool>("showDone");
    QTest::addColumn<QList<int>>("selected"); // indices into the three sections below

    QTest::newRow("nothing taken, not done") << QStringList() << false << QList<int>{0, 1, 2};
    QTest::newRow("nothing taken, done") << QStringList() << true << QList<int>();
    QTest::newRow("middle taken, done") << QStringList{"Question 4 - Question 6"} << true << QList<int>{1};
    QTest::newRow("middle taken, not done") << QStringList{"Question 4 - Question 6"} << false << QList<int>{0, 2};
    // The records name sections 2 and 0 in that order, yet the result is {0, 2}, so the output
    // follows section order, not record order.
    QTest::newRow("one-question section taken")
        << QStringList{"Question 7 - Question 7", "Question 1 - Question 3"} << true << QList<int>{0, 2};
    // A missing range, a different last title, missing spaces around the dash and a lower-case
    // spelling all fail to match, so nothing counts as taken.
    QTest::newRow("titles that only resemble")
        << QStringList{"Question 4", "Question 4 - Question 5", "Question 4-Question 6", "question 4 - question 6"}
        << true << QList<int>();
}

// The records carry only ids; takenQuizTitles reduces them to the titles that
// selectQuizFromTestSections matches against the three sections.
void QuizFromTestTest::doneSectionsByTitle() {
    QFETCH(QStringList, taken);
    QFETCH(bool, showDone);
    QFETCH(QList<int>, selected);
    const QList sections{sectionOf({"Question 1", "Question 2", "Question 3"}),
                         sectionOf({"Question 4", "Question 5", "Question 6"}), sectionOf({"Question 7"})};
    QList<FinishQuizModel> records;
    for (const QString& title : taken) {
        FinishQuizModel model;
        model.id = title;
        records << model;
    }
    QList<QuizTopSectionDataAndQuestionDetailsModel> expected;
    for (int index : selected)
        expected << sections.at(index);
    QCOMPARE(selectQuizFromTestSections(sections, takenQuizTitles(records), showDone), expected);
}

// Section numbers in the failure text count from 1, so the empty section at index 1 is reported as
// "section 2"; a list that can be offered gives an empty failure.
void QuizFromTestTest::sectionsThatCannotBeOffered_data() {
    QTest::addColumn<QList<QuizTopSectionDataAndQuestionDetailsModel>>("sections");
    QTest::addColumn<QString>("failure");

    QTest::newRow("no sections") << QList<QuizTopSectionDataAndQuestionDetailsModel>() << "the test has no sections";
    QTest::newRow("second without questions")
        << QList{sectionOf({"Question 1"}), sectionOf({}), sectionOf({"Question 2"})}
        << "section 2 of the test has no questions";
    QTest::newRow("fine") << QList{sectionOf({"Question 1"}), sectionOf({"Question 2"})} << QString();
}

void QuizFromTestTest::sectionsThatCannotBeOffered() {
    QFETCH(QList<QuizTopSectionDataAndQuestionDetailsModel>, sections);
    QFETCH(QString, failure);
    QString error;
    // The return value is true exactly when the row expects no failure, and on success the error
    // text stays empty.
    QCOMPARE(checkQuizFromTestSections(sections, &error), failure.isEmpty());
    QCOMPARE(error, failure);
}

// The ScriptHost exposes quizFromTest to the script as `store` and collects results in `sink`; the
// promise's result is serialised with JSON.stringify, so the comparison checks the exact shape
// seen from script.
void QuizFromTestTest::qmlGetsTheFailure() {
    test::RawHttpServer raw;
    // An empty JSON list is the reply to every request.
    raw.respond(200, "[]");
    test::FakePreferences preferences;
    RecordAnswerProvider records(&preferences, serverOf(raw));
    QuizFromTest quizFromTest(&preferences, &records, serverOf(raw));
    test::ScriptHost host(quizFromTest);
    test::LogCapture log;
    const QJSValue started = host.engine.evaluate(
        R"(store.fetchTestFromQuizData("RC-Test-07", false, 1).then(
               result => sink.put("quizzes", JSON.stringify(result)));)");
    // This only checks that the script did not throw while starting; the result arrives later, so
    // QTRY_COMPARE runs the event loop until the sink holds it.
    QVERIFY2(!started.isError(), qPrintable(started.toString()));
    // An empty list is no encrypted list: the Reading loader's failure.
    QTRY_COMPARE(host.sink.values.value("quizzes"), QString(R"({"failure":"the encrypted list is empty"})"));
}

QTEST_GUILESS_MAIN(QuizFromTestTest)
#include "QuizFromTestTest.moc"
