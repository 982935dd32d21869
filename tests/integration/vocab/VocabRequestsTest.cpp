// The six vocabulary requests: their exact bodies on a raw loopback server, and the same operations against the
// reference service (catalogues, words, meanings, and saving, listing and deleting a word).
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "ReferenceServiceProcess.h"
#include "session/PreferenceKeys.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/WebVocab.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {

// Each value names one request that run sends; toeicTitles and oxfordTitles differ only in the
// catalogue path handed to readVocabTitles.
enum class Operation { toeicTitles, oxfordTitles, listWords, meaning, savedWords, save, remove };

// Runs one operation with the given preferences against `base`.
void run(Operation operation, test::FakePreferences& preferences, const QString& base) {
    // Both providers are built on every call, although each case uses only one, so a single base
    // address serves the raw loopback server and the reference service alike.
    WebVocab lists(&preferences, base);
    VocabMeaningProvider store(&preferences, base);
    // Each case waits on its coroutine with QCoro::waitFor and drops the result, so the tests
    // judge an operation only by the requests the server recorded or the lines it logged.
    switch (operation) {
    case Operation::toeicTitles:
        QCoro::waitFor(lists.readVocabTitles("/api/app/toeic-vocab"));
        break;
    case Operation::oxfordTitles:
        QCoro::waitFor(lists.readVocabTitles("/api/app/oxford-vocab"));
        break;
    case Operation::listWords:
        QCoro::waitFor(lists.readVocabList("toeic-office"));
        break;
    case Operation::meaning:
        QCoro::waitFor(store.getMeaning("agenda"));
        break;
    case Operation::savedWords:
        QCoro::waitFor(store.getSaveWord());
        break;
    case Operation::save:
        QCoro::waitFor(store.saveWordCall("agenda"));
        break;
    case Operation::remove:
        QCoro::waitFor(store.deleteWordCall("agenda"));
        break;
    }
}

using Preferences = QMap<QString, QString>;

// exactBodies expects this session verbatim as "Bearer 5e55i0n-t0k.en", while
// serviceAcceptsEveryBody swaps it for a real session of the same user id. There is no userImage
// key, which is why a signed-in save sends "picture":null.
const Preferences signedIn{
    {prefkey::userId, "u-123456"}, {prefkey::userName, "ผู้เรียน ทดลอง"}, {prefkey::userSession, "5e55i0n-t0k.en"}};

} // namespace

// One reference service serves every function here, so what one function saves stays there for the
// next: saveListAndDeleteAWord uses learner ids that no other function signs in.
class VocabRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exactBodies_data();
    void exactBodies();
    void serviceAcceptsEveryBody_data();
    void serviceAcceptsEveryBody();
    void cataloguesAndWords();
    void meaningsOfAListedWord();
    void saveListAndDeleteAWord();
    void oneMalformedEntryEmptiesTheList_data();
    void oneMalformedEntryEmptiesTheList();

private:
    QTemporaryDir m_cache;
    test::ReferenceServiceProcess m_service;
};

// If the service does not start, initTestCase fails and Qt Test runs none of the remaining
// functions.
void VocabRequestsTest::initTestCase() {
    QVERIFY(m_service.start({}, m_cache.path()));
}

void VocabRequestsTest::exactBodies_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Preferences>("preferences");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("authorization"); // the session header, on requests about the learner's words
    // Only the saved-word listing, save and delete carry the header, and only when signed in; the
    // other rows expect it absent.
    const QByteArray session = "Bearer 5e55i0n-t0k.en";
    // Signed out, the catalogue body holds a JSON null for userID, nested twice under "request".
    QTest::newRow("TOEIC catalogue, signed out")
        << Operation::toeicTitles << Preferences{} << QByteArray("/api/app/toeic-vocab")
        << QByteArray(R"({"request":{"request":{"userID":null}}})") << QByteArray();
    QTest::newRow("Oxford catalogue, signed in")
        << Operation::oxfordTitles << signedIn << QByteArray("/api/app/oxford-vocab")
        << QByteArray(R"({"request":{"request":{"userID":"u-123456"}}})") << QByteArray();
    // Here the signed-out id is the string "null", not JSON null, and saved words (220) do the
    // same; a signed-out save (230) sends real nulls.
    QTest::newRow("words, signed out") << Operation::listWords << Preferences{} << QByteArray("/api/app/get-vocab")
                                       << QByteArray(R"({"request":{"id":"null","name":"toeic-office"}})")
                                       << QByteArray();
    QTest::newRow("words, signed in") << Operation::listWords << signedIn << QByteArray("/api/app/get-vocab")
                                      << QByteArray(R"({"request":{"id":"u-123456","name":"toeic-office"}})")
                                      << QByteArray();
    QTest::newRow("meaning") << Operation::meaning << signedIn << QByteArray("/api/app/get-meaning")
                             << QByteArray(R"({"request":{"word":"agenda"}})") << QByteArray();
    QTest::newRow("saved words, signed out")
        << Operation::savedWords << Preferences{} << QByteArray("/api/app/saveword/get-saveword")
        << QByteArray(R"({"request":{"id":"null"}})") << QByteArray();
    QTest::newRow("saved words, signed in")
        << Operation::savedWords << signedIn << QByteArray("/api/app/saveword/get-saveword")
        << QByteArray(R"({"request":{"id":"u-123456"}})") << session;
    QTest::newRow("save, no picture") << Operation::save << signedIn << QByteArray("/api/app/word/save")
                                      << QByteArray(R"({"request":{"word":"agenda","id":"u-123456",)"
                                                    R"("displayName":"ผู้เรียน ทดลอง","picture":null}})")
                                      << session;
    // Although save is about the learner's words, signed out it carries no authorization header
    // and nulls in all three learner fields.
    QTest::newRow("save, signed out")
        << Operation::save << Preferences{} << QByteArray("/api/app/word/save")
        << QByteArray(R"({"request":{"word":"agenda","id":null,"displayName":null,"picture":null}})") << QByteArray();
    QTest::newRow("delete") << Operation::remove << signedIn << QByteArray("/api/app/word/delete")
                            << QByteArray(R"({"request":{"word":"agenda","id":"u-123456"}})") << session;
}

void VocabRequestsTest::exactBodies() {
    QFETCH(Operation, operation);
    QFETCH(Preferences, preferences);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, authorization);
    test::RawHttpServer server;
    // "[]" is an empty list, which every operation can parse, so no row logs a parse failure.
    server.respond(200, "[]");
    test::FakePreferences store;
    store.values = preferences;
    run(operation, store, server.url().toString());
    // Exactly one request: none of the operations retries or asks for a second resource.
    QCOMPARE(server.requests.size(), 1);
    const test::RecordedRequest& request = server.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, path);
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    QCOMPARE(request.body, body);
    // Rows with an empty authorization column expect header() to give an empty value, as it does
    // when the request has no such header.
    QCOMPARE(request.header("authorization"), authorization);
}

void VocabRequestsTest::serviceAcceptsEveryBody_data() {
    // Only the operation and preferences columns are fetched by serviceAcceptsEveryBody; path,
    // body and authorization are left unread there.
    exactBodies_data();
}

void VocabRequestsTest::serviceAcceptsEveryBody() {
    // The reference service answers a body of the wrong shape with 400, which the operations log. Signed in, the
    // learner has a session of the service; signed out, only the saved words are refused (401: no session).
    QFETCH(Operation, operation);
    QFETCH(Preferences, preferences);
    test::FakePreferences store;
    store.values = preferences;
    // Rows with no session stay signed out. The rest get a session the service issued for their
    // own userId, so the service can accept the bearer header.
    if (store.values.contains(prefkey::userSession))
        store.values[prefkey::userSession] = m_service.signIn(store.values.value(prefkey::userId));
    test::LogCapture log;
    run(operation, store, m_service.baseUrl());
    const QString refused = QLatin1StringView(logprefix::webInterface) + "status 401";
    // Any line with the web-interface prefix fails the row unless it is a 401 refusal in the
    // signed-out saved-words row. preferences.isEmpty() picks out signed-out rows, because
    // signed-in rows carry three keys.
    for (const QString& line : log.lines)
        QVERIFY2(!line.startsWith(QLatin1StringView(logprefix::webInterface)) ||
                     (operation == Operation::savedWords && preferences.isEmpty() && line.startsWith(refused)),
                 qPrintable(line));
}

void VocabRequestsTest::cataloguesAndWords() {
    test::FakePreferences preferences;
    preferences.values = signedIn;
    WebVocab lists(&preferences, m_service.baseUrl());
    const QList<VocabTitleModel> toeic = QCoro::waitFor(lists.readVocabTitles("/api/app/toeic-vocab"));
    const QList<VocabTitleModel> oxford = QCoro::waitFor(lists.readVocabTitles("/api/app/oxford-vocab"));
    // The counts, the first list's name and title, and its 24 words come from the reference
    // service's own content tables.
    QCOMPARE(toeic.size(), 7);
    QCOMPARE(oxford.size(), 3);
    QCOMPARE(toeic.first().name, QString("toeic-office"));
    QCOMPARE(toeic.first().title, QString("Business & Office"));
    // Image addresses come back rooted at the service's base address, followed by the media path.
    QVERIFY(toeic.first().image.startsWith(m_service.baseUrl() + "/media/image/vocab/"));
    int withPdf = 0;
    for (const VocabTitleModel& list : toeic + oxford)
        withPdf += WebVocab::showsPdf(list.title) ? 1 : 0;
    // showsPdf decides from the title alone; at least one TOEIC list shows a PDF and at least one
    // does not.
    QVERIFY(withPdf > 0 && withPdf < toeic.size()); // premium and the Oxford lists go without
    for (const VocabTitleModel& list : oxford)
        QVERIFY2(!WebVocab::showsPdf(list.title), qPrintable(list.title));

    const QList<VocabList> words = QCoro::waitFor(lists.readVocabList(toeic.first().name));
    QCOMPARE(words.size(), 24);
    QCOMPARE(words.first().word, QString("agenda"));
    // The capture starts only after the successful calls, so the single line it holds belongs to
    // the unknown list. The service answers that list with 404, and the caller gets an empty list.
    test::LogCapture log;
    QVERIFY(QCoro::waitFor(lists.readVocabList("no-such-list")).isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("webApiError status 404"));
}

void VocabRequestsTest::meaningsOfAListedWord() {
    // No preferences are needed: the meaning body carries only the word, as the "meaning" row of
    // exactBodies shows.
    VocabMeaningProvider store(nullptr, m_service.baseUrl());
    const QList<VocabMeaningModel> entries = QCoro::waitFor(store.getMeaning("agenda"));
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first().entry, QString("agenda"));
    QCOMPARE(entries.first().translation, QString("วาระการประชุม"));
    QCOMPARE(entries.first().pos, QString("noun"));
    QVERIFY(!entries.first().ipa.isEmpty());
    // An unknown word gives an empty list.
    QVERIFY(QCoro::waitFor(store.getMeaning("zzzzqx")).isEmpty());
}

void VocabRequestsTest::saveListAndDeleteAWord() {
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "learner-vocab-01"},
                          {prefkey::userSession, m_service.signIn("learner-vocab-01")}};
    VocabMeaningProvider store(&preferences, m_service.baseUrl());
    // A freshly signed-in learner starts with no saved words.
    QVERIFY(QCoro::waitFor(store.getSaveWord()).isEmpty());

    // With false as the second argument saveOrDelete saves, and with true (336) it deletes.
    SaveOrDeleteOutcome outcome = QCoro::waitFor(store.saveOrDelete("agenda", false, {}));
    QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::success);
    QCOMPARE(QCoro::waitFor(store.saveOrDelete("budget", false, {})).kind, SaveOrDeleteOutcome::Kind::success);
    // The same word again: the service answers with its reason, which the failure dialog names.
    outcome = QCoro::waitFor(store.saveOrDelete("budget", false, {}));
    QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::failure);
    QVERIFY(!outcome.status.isEmpty());
    QVERIFY(outcome.status != "success");
    // The duplicate save added nothing, and the list keeps the order in which the words were
    // saved.
    QCOMPARE(wordsOf(QCoro::waitFor(store.getSaveWord())), (QStringList{"agenda", "budget"}));

    // Opened from the saved words: the button deletes.
    test::LogCapture log;
    outcome = QCoro::waitFor(store.saveOrDelete("agenda", true, {}));
    QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::success);
    QCOMPARE(wordsOf(QCoro::waitFor(store.getSaveWord())), QStringList{"budget"});
    QVERIFY(log.lines.contains("delete word agenda: success"));
    // Deleting a word that is no longer saved fails, and the service's reason lands in status.
    outcome = QCoro::waitFor(store.saveOrDelete("agenda", true, {}));
    QCOMPARE(outcome.kind, SaveOrDeleteOutcome::Kind::failure);
    QVERIFY(outcome.status != "success");

    // Another learner sees none of them.
    preferences.values = {{prefkey::userId, "learner-vocab-02"},
                          {prefkey::userSession, m_service.signIn("learner-vocab-02")}};
    QVERIFY(QCoro::waitFor(store.getSaveWord()).isEmpty());
}

// Each answer holds one well-formed entry and one bad one. The bad entry is enough to drop the
// whole list, not just itself.
void VocabRequestsTest::oneMalformedEntryEmptiesTheList_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("catalogue entry without a title")
        << Operation::toeicTitles << QByteArray(R"([{"image":"i","name":"n","title":"t"},{"image":"i","name":"n"}])");
    QTest::newRow("word that is a number")
        << Operation::listWords << QByteArray(R"([{"data":[{"word":"agenda"},{"word":7}]}])");
    QTest::newRow("entry that is not an object") << Operation::meaning << QByteArray(R"([{"entry":"agenda"},"x"])");
}

void VocabRequestsTest::oneMalformedEntryEmptiesTheList() {
    QFETCH(Operation, operation);
    QFETCH(QByteArray, answer);
    test::RawHttpServer server;
    server.respond(200, answer);
    test::FakePreferences preferences;
    WebVocab lists(&preferences, server.url().toString());
    VocabMeaningProvider store(&preferences, server.url().toString());
    test::LogCapture log;
    // The starting value of -1 makes the comparison fail if no branch assigns a size.
    qsizetype size = -1;
    if (operation == Operation::toeicTitles)
        size = QCoro::waitFor(lists.readVocabTitles("/api/app/toeic-vocab")).size();
    else if (operation == Operation::listWords)
        size = QCoro::waitFor(lists.readVocabList("toeic-office")).size();
    else
        size = QCoro::waitFor(store.getMeaning("agenda")).size();
    QCOMPARE(size, 0);
    // The parse failure is logged exactly once, under the web-interface prefix.
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith(QLatin1StringView(logprefix::webInterface)));
}

// A GUI-less application still gives QCoro::waitFor an event loop on which the network replies
// arrive.
QTEST_GUILESS_MAIN(VocabRequestsTest)
#include "VocabRequestsTest.moc"
