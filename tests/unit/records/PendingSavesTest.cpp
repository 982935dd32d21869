// The queue of attempt saves: kept on disk per user in a file only its owner can read before a save is sent, sent
// again byte for byte with the same idempotency key, dropped only once the service confirms a whole reply, set aside
// when refused outright, shared by two running copies under a lock, shown on the records screen, and surviving a
// restart; a file that is unreadable or of another shape is moved aside and never written over.
#include "records/PendingSaves.h"
#include "FakePlugins.h"
#include "FileMode.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "records/GetAnswerRecord.h"
#include "session/PreferenceKeys.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

using namespace kobalin;

namespace {

ServerVariable serverOf(const test::RawHttpServer& raw) {
    return ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)};
}

// An unreadable file gives a marker instead of empty bytes, so a comparison with expected content
// cannot pass by accident.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// Fails the test if the file cannot be opened or fewer bytes than given are written.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QJsonArray answers() {
    return {QJsonObject{{"title", "Question 1"}, {"choiceIndex", 2}}};
}

QJsonArray scores() {
    return {QJsonObject{{"title", "Question 1"}, {"score", 1}}};
}

// The keys are added in the same order in which the expected request body in
// failedSaveIsKeptAndSentAgainAsItWas shows them.
OrderedJson readingTimeUse() {
    return OrderedJson()
        .add("userOnTime", "UserOnTimeReading.no")
        .add("timeUse", "00:00:00")
        .add("expectedTime", "01:15:00");
}

} // namespace

class PendingSavesTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void failedSaveIsKeptAndSentAgainAsItWas();
    void savedAtOnceLeavesTheQueue();
    void saveIsKeptBeforeItIsSent();
    void everyTryCarriesTheSameKey();
    void olderEntriesAreGivenAKeyThatStays();
    void replyCutShortKeepsTheSave_data();
    void replyCutShortKeepsTheSave();
    void refusedSaveIsSetAsideUntilDiscarded_data();
    void refusedSaveIsSetAsideUntilDiscarded();
    void twoCopiesShareTheQueue();
    void onlyTheCopyHoldingTheSendingLockRetries();
    void retrySendsOnlyTheSignedInUsersSaves();
    void retriesDoNotOverlap();
    void keptSavesSurviveARestart();
    void unreadableFileIsMovedAside();
    void wrongShapeIsMovedAsideNeverWrittenOver_data();
    void wrongShapeIsMovedAsideNeverWrittenOver();
    void fileThatCannotBeMovedAsideIsLeftAsItIs();
    void fileIsReadableByItsOwnerOnly();
    void keptAttemptsOfTheTestAreShownAsRecords();

private:
    // Building a save sends nothing; request counts in the tests cover only sends and retries. The
    // test id preference is set first because the save's body takes its testid from there.
    RecordSave readingSave(const QString& testId);
    // A file entry of `save`, kept at `keptAt`, as JSON text.
    QByteArray entryJson(const RecordSave& save, qint64 keptAt = 1718000000000);

    // A fresh temporary directory per test, so each test starts with no queue file.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    // Kept across tests, but init replaces its values before each one.
    test::FakePreferences m_preferences;
    // Recreated in init so replies, holds and recorded requests do not leak between tests; a test
    // may also swap it to act as a restart.
    std::unique_ptr<test::RawHttpServer> m_server;
};

// QTest calls init before every test slot; learner-1 is signed in and RC-Test-01 is the current
// test.
void PendingSavesTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(PendingSaves::fileName);
    m_preferences.values = {{prefkey::userId, "learner-1"}, {prefkey::testId, "RC-Test-01"}};
    m_server = std::make_unique<test::RawHttpServer>();
}

RecordSave PendingSavesTest::readingSave(const QString& testId) {
    m_preferences.values[prefkey::testId] = testId;
    return QCoro::waitFor(GetAnswerRecord(&m_preferences, serverOf(*m_server))
                              .answerSave(answers(), "Reading", scores(), readingTimeUse()));
}

// keptAt is in milliseconds, and the compact form lets the entry be spliced into hand-written file
// text, as with GOOD below.
QByteArray PendingSavesTest::entryJson(const RecordSave& save, qint64 keptAt) {
    QJsonObject entry = save.toJson();
    entry.insert("keptAt", double(keptAt));
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// A 500 reply must leave the save queued and on disk, emit one change and log one error; a later
// successful retry must send the identical request once and leave nothing behind.
void PendingSavesTest::failedSaveIsKeptAndSentAgainAsItWas() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QSignalSpy changed(&pending, &PendingSaves::changed);
    const RecordSave save = readingSave("RC-Test-01");
    m_server->respond(500, R"({"status":"fault injected: 500"})");
    test::LogCapture log;
    // send returns "fail" while the save stays held; "success" is returned only once it leaves the
    // queue.
    QCOMPARE(QCoro::waitFor(pending.send(save)), QString("fail"));
    QVERIFY(pending.holds(save));
    QCOMPARE(changed.size(), 1);
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error status 500"));

    m_server->respond(200, R"({"status":"success","timestamp":"1718000000000"})");
    // retry returns how many saves still wait to be sent; 0 means this pass emptied the queue.
    QCOMPARE(QCoro::waitFor(pending.retry()), 0);
    QVERIFY(!pending.holds(save));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_server->requests.size(), 2);
    QCOMPARE(m_server->requests.at(1).path, m_server->requests.at(0).path);
    QCOMPARE(m_server->requests.at(1).body, m_server->requests.at(0).body); // the very same bytes
    // The exact body fixes the member order: testid, id, answer, score, part, timeUse.
    QCOMPARE(m_server->requests.at(0).body,
             QByteArray(R"({"request":{"testid":"RC-Test-01","id":"learner-1","answer":[{"title":"Question 1",)"
                        R"("choiceIndex":2}],"score":[{"title":"Question 1","score":1}],"part":"Reading",)"
                        R"("timeUse":{"userOnTime":"UserOnTimeReading.no","timeUse":"00:00:00",)"
                        R"("expectedTime":"01:15:00"}}})"));

    // The save was dropped on success, so a second pass has nothing to send and the request count
    // stays at 2.
    QCOMPARE(QCoro::waitFor(pending.retry()), 0); // nothing is sent twice after a success
    QCOMPARE(m_server->requests.size(), 2);
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QVERIFY(restarted.savesOf("learner-1").isEmpty());
}

// A 201 with an empty body counts as a confirmed save.
void PendingSavesTest::savedAtOnceLeavesTheQueue() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QSignalSpy changed(&pending, &PendingSaves::changed);
    QSignalSpy confirmed(&pending, &PendingSaves::confirmed);
    m_server->respond(201, "");
    const RecordSave save = readingSave("RC-Test-01");
    QCOMPARE(QCoro::waitFor(pending.send(save)), QString("success"));
    QVERIFY(pending.savesOf("learner-1").isEmpty());
    // The save is written to the queue before it is sent and removed after the reply, which gives
    // two change signals even though it is never left waiting.
    QCOMPARE(changed.size(), 2); // kept, then dropped
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.first().first().value<RecordSave>(), save);
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QVERIFY(restarted.savesOf("learner-1").isEmpty());
}

// withhold keeps the fake server from answering, so the send stays in flight while a second
// instance reads the file.
void PendingSavesTest::saveIsKeptBeforeItIsSent() {
    m_server->respond(200, "{}");
    m_server->withhold();
    const RecordSave save = readingSave("RC-Test-01");
    auto pending = std::make_unique<PendingSaves>(&m_preferences, m_file, serverOf(*m_server));
    auto sending = pending->send(save);
    QTRY_COMPARE(m_server->requests.size(), 1);
    // On its way and unanswered: already on disk, where a copy started now (or after a close) finds it.
    QCOMPARE(PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1"), QList<RecordSave>{save});
    m_server->answerPending();
    QCOMPARE(QCoro::waitFor(std::move(sending)), QString("success"));
    // Once answered, the entry is gone from the file, not just from the instance that sent it.
    QVERIFY(PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1").isEmpty());

    // Kobalin closed while a save waits for its answer: the next start sends it.
    m_server->withhold();
    m_server->requests.clear();
    // This send is never answered: the instance is destroyed and the server replaced, as if the
    // app had closed mid-request.
    auto lost = pending->send(save);
    QTRY_COMPARE(m_server->requests.size(), 1);
    pending.reset();
    m_server = std::make_unique<test::RawHttpServer>();
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QCOMPARE(restarted.savesOf("learner-1"), QList<RecordSave>{save});
    // The new server receives exactly one request, the save the closed instance had on its way.
    QCOMPARE(QCoro::waitFor(restarted.retry()), 0);
    QCOMPARE(m_server->requests.size(), 1);
}

// The key is a UUID drawn per save; the first send, a retry and a retry after a restart must all
// carry that same key, since a service that received an earlier copy can tell it is a repeat.
void PendingSavesTest::everyTryCarriesTheSameKey() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    const RecordSave save = readingSave("RC-Test-01");
    const RecordSave other = readingSave("RC-Test-01");
    QVERIFY(!QUuid::fromString(save.idempotencyKey).isNull());
    QVERIFY(save.idempotencyKey != other.idempotencyKey); // each save has its own
    m_server->respond(500, "");
    test::LogCapture log;
    QCoro::waitFor(pending.send(save));
    QCoro::waitFor(pending.retry());
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    m_server->respond(200, "{}");
    QCOMPARE(QCoro::waitFor(restarted.retry()), 0);
    // Three requests: the failing send, the failing retry, then the retry of the restarted
    // instance that succeeds.
    QCOMPARE(m_server->requests.size(), 3);
    for (const test::RecordedRequest& request : std::as_const(m_server->requests))
        QCOMPARE(request.header("idempotency-key"), save.idempotencyKey.toLatin1());
}

// An entry written without a key gets a UUID on load; a second load finding the same key shows it
// is kept rather than drawn afresh, so repeats of that old save still match.
void PendingSavesTest::olderEntriesAreGivenAKeyThatStays() {
    RecordSave old = readingSave("RC-Test-01");
    old.idempotencyKey.clear();
    // File shape: version 1, a users object keyed by user id, each holding an array of entries.
    writeBytes(m_file, R"({"version":1,"users":{"learner-1":[)" + entryJson(old) + "]}}");
    const QString key =
        PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1").value(0).idempotencyKey;
    QVERIFY(!QUuid::fromString(key).isNull());
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QCOMPARE(restarted.savesOf("learner-1").value(0).idempotencyKey, key);
    m_server->respond(200, "{}");
    QCOMPARE(QCoro::waitFor(restarted.retry()), 0);
    QCOMPARE(m_server->requests.value(0).header("idempotency-key"), key.toLatin1());
}

// breakOff cuts the reply short. Neither a 200 whose body reads success nor a 422 refusal is
// believed, so the save stays queued and is not set aside.
void PendingSavesTest::replyCutShortKeepsTheSave_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("422") << 422; // a refusal cut short is not taken at its word either
}

void PendingSavesTest::replyCutShortKeepsTheSave() {
    QFETCH(int, status);
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QSignalSpy confirmed(&pending, &PendingSaves::confirmed);
    m_server->respond(status, R"({"status":"success","timestamp":"1718000000000"})");
    m_server->breakOff();
    const RecordSave save = readingSave("RC-Test-01");
    test::LogCapture log;
    QCOMPARE(QCoro::waitFor(pending.send(save)), QString("fail"));
    QCOMPARE(confirmed.size(), 0);
    QCOMPARE(PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1"), QList<RecordSave>{save});
    QVERIFY(pending.setAsideOf("learner-1").isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().startsWith("error the reply broke off"), qPrintable(log.lines.first()));
}

// A 422 with an error text gives "text (status)", a 404 with a plain body gives "status 404:
// body"; 401, 429 and 500 leave the save waiting to be sent again.
void PendingSavesTest::refusedSaveIsSetAsideUntilDiscarded_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason"); // empty: not set aside, waits to be sent again
    QTest::newRow("422") << 422 << QByteArray(R"({"error":"score 7 of Question 1 is not 0 or 1","status":422})")
                         << "score 7 of Question 1 is not 0 or 1 (422)";
    QTest::newRow("404 without a reason") << 404 << QByteArray("gone") << "status 404: gone";
    QTest::newRow("401: sign in again") << 401 << QByteArray(R"({"error":"a session is needed","status":401})") << "";
    QTest::newRow("429: later") << 429 << QByteArray("{}") << "";
    QTest::newRow("500: later") << 500 << QByteArray("{}") << "";
}

// The first instance is closed at the end of the block, so everything afterwards reads the state
// from the file, as after a restart.
void PendingSavesTest::refusedSaveIsSetAsideUntilDiscarded() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    const RecordSave save = readingSave("RC-Test-01");
    {
        PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
        m_server->respond(status, body);
        test::LogCapture log;
        QCOMPARE(QCoro::waitFor(pending.send(save)), QString("fail"));
        // A set-aside save no longer counts as waiting, so retry returns 0 for refusals and 1 for
        // the statuses that are tried again.
        QCOMPARE(QCoro::waitFor(pending.retry()), reason.isEmpty() ? 1 : 0);
    }
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QVERIFY(restarted.holds(save));
    m_server->requests.clear();
    test::LogCapture log;
    QCOMPARE(QCoro::waitFor(restarted.retry()), reason.isEmpty() ? 1 : 0);
    // Set aside is stored in the file: after the restart a refused save is neither retried nor
    // sent.
    QCOMPARE(m_server->requests.size(), reason.isEmpty() ? 1 : 0); // a refused save is not sent on every start
    const QList<KeptSave> aside = restarted.setAsideOf("learner-1");
    if (reason.isEmpty()) {
        QVERIFY(aside.isEmpty());
        QCOMPARE(QCoro::waitFor(restarted.pendingRecords("Reading")).size(), 1);
        restarted.discard(save.idempotencyKey); // only a refused save can be discarded
        QVERIFY(restarted.holds(save));
        return;
    }
    QCOMPARE(aside.size(), 1);
    QCOMPARE(aside.first().refused, reason);
    // A set-aside save is left out of the records shown as on their way; only discard removes it,
    // emitting one change and clearing it from the file.
    QVERIFY(QCoro::waitFor(restarted.pendingRecords("Reading")).isEmpty()); // not shown as on its way
    QSignalSpy changed(&restarted, &PendingSaves::changed);
    restarted.discard(save.idempotencyKey);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!restarted.holds(save));
    QVERIFY(PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1").isEmpty());
}

// Each send reads the file before writing, so sends from two instances interleave without losing
// an entry: a, b, c are kept in that order.
void PendingSavesTest::twoCopiesShareTheQueue() {
    PendingSaves first(&m_preferences, m_file, serverOf(*m_server));
    PendingSaves second(&m_preferences, m_file, serverOf(*m_server));
    m_server->respond(500, "");
    test::LogCapture log;
    const RecordSave a = readingSave("RC-Test-01");
    const RecordSave b = readingSave("RC-Test-02");
    const RecordSave c = readingSave("RC-Test-03");
    QCoro::waitFor(first.send(a));
    QCoro::waitFor(second.send(b)); // read what the first wrote before writing
    QCoro::waitFor(first.send(c));
    QCOMPARE(PendingSaves(&m_preferences, m_file, serverOf(*m_server)).savesOf("learner-1"),
             (QList<RecordSave>{a, b, c}));

    // The second copy sends what both kept; the first learns of it at its next change.
    m_server->requests.clear();
    m_server->respond(200, "{}");
    // One instance sends all three kept saves, including those the other kept, since both work
    // from the same file.
    QCOMPARE(QCoro::waitFor(second.retry()), 0);
    QCOMPARE(m_server->requests.size(), 3);
    const RecordSave d = readingSave("RC-Test-04");
    m_server->respond(500, "");
    QCoro::waitFor(first.send(d));
    // The first instance's earlier list is replaced when it next changes the file: after d fails,
    // only d remains.
    QCOMPARE(first.savesOf("learner-1"), QList<RecordSave>{d});
}

// The lock file sits beside the queue file with ".sending" appended; while another holder has it,
// retry sends nothing and reports the one save still waiting.
void PendingSavesTest::onlyTheCopyHoldingTheSendingLockRetries() {
    m_server->respond(500, "");
    test::LogCapture log;
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QCoro::waitFor(pending.send(readingSave("RC-Test-01")));
    m_server->requests.clear();
    m_server->respond(200, "{}");
    {
        QLockFile otherCopy(m_file + ".sending"); // another running copy is sending
        QVERIFY(otherCopy.tryLock(0));
        QCOMPARE(QCoro::waitFor(pending.retry()), 1);
        QCOMPARE(m_server->requests.size(), 0);
    }
    // Leaving the block releases the lock, so this pass sends the save.
    QCOMPARE(QCoro::waitFor(pending.retry()), 0);
    QCOMPARE(m_server->requests.size(), 1);
}

// Each save is filed under the user signed in when it was sent; a retry sends only the current
// user's saves and leaves the others kept.
void PendingSavesTest::retrySendsOnlyTheSignedInUsersSaves() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    m_server->respond(503, "");
    test::LogCapture log;
    const RecordSave first = readingSave("RC-Test-01");
    QCoro::waitFor(pending.send(first));
    m_preferences.values[prefkey::userId] = "learner-2";
    const RecordSave second = readingSave("RC-Test-02");
    QCoro::waitFor(pending.send(second));
    QCOMPARE(pending.savesOf("learner-1"), QList<RecordSave>{first});
    QCOMPARE(pending.savesOf("learner-2"), QList<RecordSave>{second});

    m_server->requests.clear();
    m_server->respond(200, "{}");
    QCOMPARE(QCoro::waitFor(pending.retry()), 0); // learner-2 is signed in
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(m_server->requests.first().body.contains(R"("id":"learner-2")"));
    QVERIFY(pending.holds(first));

    // With no user id nothing is sent, and the count stays at the one earlier request.
    m_preferences.values.remove(prefkey::userId); // signed out: nothing is sent
    QCoro::waitFor(pending.retry());
    QCOMPARE(m_server->requests.size(), 1);
}

// The first retry's request is withheld, so a second retry starts while the first waits; it must
// return 1 without sending a duplicate.
void PendingSavesTest::retriesDoNotOverlap() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    m_server->respond(500, "");
    test::LogCapture log;
    const RecordSave save = readingSave("RC-Test-01");
    QCoro::waitFor(pending.send(save));
    m_server->requests.clear();
    m_server->respond(200, "{}");
    m_server->withhold();
    auto first = pending.retry();
    QTRY_COMPARE(m_server->requests.size(), 1);
    QCOMPARE(QCoro::waitFor(pending.retry()), 1); // the first pass is still waiting for its answer
    QCOMPARE(m_server->requests.size(), 1);
    m_server->answerPending();
    // When answered, the first pass finishes with 0 left, and the server has still seen only one
    // request.
    QCOMPARE(QCoro::waitFor(std::move(first)), 0);
    QCOMPARE(m_server->requests.size(), 1);
}

void PendingSavesTest::keptSavesSurviveARestart() {
    const RecordSave save = readingSave("RC-Test-01");
    {
        PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
        m_server->respond(500, "");
        test::LogCapture log;
        QCoro::waitFor(pending.send(save));
    }
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QCOMPARE(restarted.savesOf("learner-1"), QList<RecordSave>{save});
    m_server->requests.clear();
    m_server->respond(200, "{}");
    QCOMPARE(QCoro::waitFor(restarted.retry()), 0);
    QCOMPARE(m_server->requests.size(), 1);
}

// Half-written JSON is renamed to the queue name plus ".unreadable-" and a suffix, with one log
// line; the loaded queue is empty.
void PendingSavesTest::unreadableFileIsMovedAside() {
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ half written");
    file.close();
    test::LogCapture log;
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QVERIFY(pending.savesOf("learner-1").isEmpty());
    QCOMPARE(QCoro::waitFor(pending.retry()), 0);
    // With nothing held, the retry writes no new file in its place.
    QVERIFY(!QFile::exists(m_file));
    const QStringList aside = QDir(m_dir->path()).entryList({QString(PendingSaves::fileName) + ".unreadable-*"});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().contains("moved it to"));
}

// GOOD is replaced by a real entry of learner-1 in each row. Any fault moves the whole file aside,
// and goodKept tells whether that entry is still loaded: it is when the structure lets it be
// found, but not under a top-level list, a users list or a user other than the one the save names.
void PendingSavesTest::wrongShapeIsMovedAsideNeverWrittenOver_data() {
    QTest::addColumn<QByteArray>("content"); // "GOOD" stands for a well-formed entry of learner-1
    QTest::addColumn<bool>("goodKept");      // whether that entry is still kept
    QTest::newRow("a list") << QByteArray("[]") << false;
    QTest::newRow("no version") << QByteArray(R"({"users":{"learner-1":[GOOD]}})") << true;
    QTest::newRow("another version") << QByteArray(R"({"version":2,"users":{"learner-1":[GOOD]}})") << true;
    QTest::newRow("users as a list") << QByteArray(R"({"version":1,"users":[GOOD]})") << false;
    QTest::newRow("a user's saves as an object")
        << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD],"learner-2":{"0":GOOD}}})") << true;
    QTest::newRow("an entry that is not an object")
        << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD,7]}})") << true;
    QTest::newRow("an endpoint outside the record paths")
        << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD,{"endpoint":"../../v2/admin","members":[],)"
                      R"("keptAt":1}]}})")
        << true;
    // The member text closes the string early and goes on, so it holds more than one JSON value.
    QTest::newRow("a member that is not one JSON value")
        << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD,{"endpoint":"save","members":)"
                      R"([["id","\"learner-1\"}, \"part\": {"]],"keptAt":1}]}})")
        << true;
    QTest::newRow("a save filed under another user")
        << QByteArray(R"({"version":1,"users":{"learner-2":[GOOD]}})") << false;
    QTest::newRow("no keptAt") << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD,{"endpoint":"save",)"
                                             R"("members":[["id","\"learner-1\""]]}]}})")
                               << true;
    QTest::newRow("a keptAt out of range")
        << QByteArray(R"({"version":1,"users":{"learner-1":[GOOD,{"endpoint":)"
                      R"("save","members":[["id","\"learner-1\""]],"keptAt":1e300}]}})")
        << true;
}

// The file set aside must match the written content byte for byte, and later writes must create a
// new file rather than touch it.
void PendingSavesTest::wrongShapeIsMovedAsideNeverWrittenOver() {
    QFETCH(QByteArray, content);
    QFETCH(bool, goodKept);
    const RecordSave good = readingSave("RC-Test-01");
    content.replace("GOOD", entryJson(good));
    writeBytes(m_file, content);

    test::LogCapture log;
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().contains("moved it to"), qPrintable(log.lines.first()));
    const QStringList aside = QDir(m_dir->path()).entryList({QString(PendingSaves::fileName) + ".unreadable-*"});
    QCOMPARE(aside.size(), 1);
    const QString asidePath = m_dir->filePath(aside.first());
    QCOMPARE(bytesOf(asidePath), content); // kept whole, byte for byte
    QCOMPARE(pending.savesOf("learner-1"), goodKept ? QList<RecordSave>{good} : QList<RecordSave>{});

    // Later changes go to a new file; the one set aside stays as it was.
    m_server->respond(500, "");
    const RecordSave next = readingSave("RC-Test-02");
    QCoro::waitFor(pending.send(next));
    QCOMPARE(bytesOf(asidePath), content);
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    // The restarted load reads the new file, in which the good entry was carried over when next
    // was added, so it comes before next.
    QCOMPARE(restarted.savesOf("learner-1"), goodKept ? (QList<RecordSave>{good, next}) : QList<RecordSave>{next});
    QCOMPARE(QDir(m_dir->path()).entryList({QString(PendingSaves::fileName) + ".unreadable-*"}).size(), 1);
}

void PendingSavesTest::fileThatCannotBeMovedAsideIsLeftAsItIs() {
    // A file name so long that the aside name (25 characters more) is refused by the file system.
    const QString file = m_dir->filePath(QString(240, 'p'));
    // This content is of the wrong shape, so the queue would try to move it aside.
    const QByteArray content = R"({"version":1,"users":[]})";
    writeBytes(file, content);

    test::LogCapture log;
    PendingSaves pending(&m_preferences, file, serverOf(*m_server));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().contains("could not move it aside"), qPrintable(log.lines.first()));
    QVERIFY(!log.lines.first().contains("moved it to"));

    m_server->respond(500, "");
    const RecordSave save = readingSave("RC-Test-01");
    // Saves are still held in memory for this run, but the file that could not be moved is never
    // written, and no other file appears beside it.
    QCOMPARE(QCoro::waitFor(pending.send(save)), QString("fail"));
    QVERIFY(pending.holds(save));     // kept for this run
    QCOMPARE(bytesOf(file), content); // and the file never written over
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QString(240, 'p')});
}

void PendingSavesTest::fileIsReadableByItsOwnerOnly() {
    m_server->respond(500, "");
    test::LogCapture log;
    // With umask 0, owner-only permissions can only come from the queue code itself; the old umask
    // is restored once the instance is gone.
    const mode_t umaskBefore = ::umask(0); // the file's mode must not depend on the umask
    {
        PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
        QCoro::waitFor(pending.send(readingSave("RC-Test-01")));
    }
    ::umask(umaskBefore);
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(test::modeOf(m_file), test::ownerOnly);

    // A file an earlier run left readable by others is narrowed when it is read.
    QVERIFY(QFile::setPermissions(m_file, test::ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    PendingSaves restarted(&m_preferences, m_file, serverOf(*m_server));
    QCOMPARE(restarted.savesOf("learner-1").size(), 1);
    QCOMPARE(test::modeOf(m_file), test::ownerOnly);
}

// Two Reading saves for different tests and one Listening save are queued; pendingRecords returns
// only saves of the given part and the current test id.
void PendingSavesTest::keptAttemptsOfTheTestAreShownAsRecords() {
    PendingSaves pending(&m_preferences, m_file, serverOf(*m_server));
    m_server->respond(500, "");
    test::LogCapture log;
    QCoro::waitFor(pending.send(readingSave("RC-Test-01")));
    QCoro::waitFor(pending.send(readingSave("RC-Test-02")));
    GetAnswerRecord requests(&m_preferences, serverOf(*m_server));
    // The test id is still RC-Test-02 from the last readingSave, so the Listening save is filed
    // under that test.
    RecordSave listening =
        QCoro::waitFor(requests.answerSave(answers(), "Listening", scores(), OrderedJson().add("userOnTime", "")));
    QCoro::waitFor(pending.send(listening));

    m_preferences.values[prefkey::testId] = "RC-Test-01";
    const QVariantList shown = QCoro::waitFor(pending.pendingRecords("Reading"));
    QCOMPARE(shown.size(), 1);
    const QVariantMap record = shown.first().toMap();
    // A shown record is flagged pending, carries its scores and time use, and has no timestamp
    // because the service never confirmed it.
    QCOMPARE(record.value("pending"), QVariant(true));
    QCOMPARE(record.value("lisofscore").toList().size(), 1);
    QCOMPARE(record.value("timeUse").toMap().value("userOnTime"), QVariant("UserOnTimeReading.no"));
    QCOMPARE(record.value("timeUse").toMap().value("timeUse"), QVariant("00:00:00"));
    QVERIFY(!record.contains("timestamp"));
    m_preferences.values[prefkey::testId] = "RC-Test-02";
    // For RC-Test-02 and Listening exactly one save is shown, the one built above.
    QCOMPARE(QCoro::waitFor(pending.pendingRecords("Listening")).size(), 1);
}

QTEST_GUILESS_MAIN(PendingSavesTest)
#include "PendingSavesTest.moc"
