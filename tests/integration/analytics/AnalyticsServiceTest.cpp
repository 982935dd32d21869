// The analytics run against the reference service: attempts saved as the test bars save them come back through
// the encrypted record lists, in both sections, and sum up, trend and export as one history; a stored entry
// without a question number ends the run in "No Record Data" with a log line.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "ReferenceServiceProcess.h"
#include "analytics/AnalyticProvider.h"
#include "records/GetAnswerRecord.h"
#include "session/PreferenceKeys.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {

// Builds 100 scores titled "Question 1" to "Question 100", where the first `correct` questions
// score 1 and the rest 0; firstRight(62), for example, gives 62 ones followed by 38 zeros.
QJsonArray firstRight(int correct) {
    QJsonArray scores;
    for (int number = 1; number <= 100; ++number)
        scores.append(
            QJsonObject{{"title", QStringLiteral("Question %1").arg(number)}, {"score", number <= correct ? 1 : 0}});
    return scores;
}

} // namespace

class AnalyticsServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void savedAttemptsSumUpAndExport();
    void anEntryWithoutNumberEndsTheRun();
    void aUserWithoutAttempts();

private:
    // Saves one attempt of `testId` as the user `userId`, the way the test bars do.
    void save(const QString& userId, const QString& testId, const QString& part, const QJsonArray& scores);
    // The preferences of `userId` signed in on the service.
    QMap<QString, QString> signedIn(const QString& userId) {
        // operator[] inserts an empty entry for a new user, so each user signs in on the service
        // once and later calls reuse the stored session.
        QString& session = m_sessions[userId];
        if (session.isEmpty())
            session = m_service.signIn(userId);
        // These are only the user and session keys; callers add further keys, such as the test id,
        // to the returned map.
        return {{prefkey::userId, userId}, {prefkey::userSession, session}};
    }

    QTemporaryDir m_cache;
    // A single service process is shared by every test, so users are kept apart by their ids and
    // not by restarts.
    test::ReferenceServiceProcess m_service;
    ServerVariable m_server;
    QHash<QString, QString> m_sessions;
};

void AnalyticsServiceTest::initTestCase() {
    QVERIFY(m_service.start({}, m_cache.path()));
    // Every request object in these tests reaches the service through this address.
    m_server = ServerVariable{m_service.baseUrl()};
}

void AnalyticsServiceTest::save(const QString& userId, const QString& testId, const QString& part,
                                const QJsonArray& scores) {
    test::FakePreferences preferences;
    preferences.values = signedIn(userId);
    preferences.values.insert(prefkey::testId, testId);
    GetAnswerRecord records(&preferences, m_server);
    // Only Reading saves carry a time record. The export checked below shows 00:33:53 for both
    // Reading rows, which is the 01:15:00 expected here less the 00:41:07 used.
    const OrderedJson timeUse = part == "Reading" ? OrderedJson()
                                                        .add("userOnTime", "UserOnTimeReading.yes")
                                                        .add("timeUse", "00:41:07")
                                                        .add("expectedTime", "01:15:00")
                                                  : OrderedJson().add("userOnTime", "");
    // Each save must complete with "success" before the next one starts, because the trend and
    // export below follow the order of saving.
    QCOMPARE(QCoro::waitFor(records.saveAnswerToCloud({}, part, scores, timeUse)), QString("success"));
}

void AnalyticsServiceTest::savedAttemptsSumUpAndExport() {
    save("analytics-1", "RC-Test-01", "Reading", firstRight(62));
    save("analytics-1", "LC-Test-01", "Listening", firstRight(70));
    save("analytics-1", "RC-Test-01", "Reading", firstRight(50));
    // This attempt belongs to another user and must not appear in any of analytics-1's figures.
    save("analytics-2", "RC-Test-02", "Reading", firstRight(99)); // someone else's

    test::FakePreferences preferences;
    preferences.values = signedIn("analytics-1");
    AnalyticProvider store(&preferences, m_server);
    test::LogCapture log;
    // The load reports success and writes no log lines when every stored entry has a question
    // number.
    QVERIFY(QCoro::waitFor(store.getDataForAnalyticDashBoard()));
    QCOMPARE(log.lines, QStringList());

    QCOMPARE(store.readingCorrectCounts(), (QList<int>{62, 50}));
    QCOMPARE(store.readingAverageCorrect(), 56);
    // The section score is taken for the average count of 56. The rows' own scores, 260 and 175,
    // would average to 217.5, not 220.
    QCOMPARE(store.readingScore(), 220); // Reading 56
    QCOMPARE(store.listeningCorrectCounts(), QList<int>{70});
    QCOMPARE(store.listeningScore(), 355); // Listening 70

    QStringList trend;
    for (const QVariant& point : store.trendPoints())
        trend << point.toMap()["section"].toString() + ":" + point.toMap()["correct"].toString();
    // Points from both sections share one list, ordered by time of saving rather than grouped by
    // section.
    QCOMPARE(trend, (QStringList{"Reading:62", "Listening:70", "Reading:50"})); // the order of saving

    QTemporaryDir dir;
    const QString path = dir.filePath("history.csv");
    // An empty returned string means the export succeeded.
    QCOMPARE(store.exportHistory(QUrl::fromLocalFile(path)), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on '\n' leaves an empty last element after the final line break, so four lines of
    // text give five elements.
    QCOMPARE(lines.size(), 5); // header, three rows, and the end after the last line break
    QVERIFY(lines.at(1).contains(",Reading,RC-Test-01,62,260,00:33:53,yes"));
    // The Listening row has empty time and on-time fields because its save carried only an empty
    // userOnTime.
    QVERIFY(lines.at(2).contains(",Listening,LC-Test-01,70,355,,"));
    QVERIFY(lines.at(3).contains(",Reading,RC-Test-01,50,175,00:33:53,yes"));
}

void AnalyticsServiceTest::anEntryWithoutNumberEndsTheRun() {
    QJsonArray scores = firstRight(10);
    // A 101st entry whose title carries no number.
    scores.append(QJsonObject{{"title", "Bonus"}, {"score", 1}});
    save("analytics-3", "LC-Test-02", "Listening", scores);

    test::FakePreferences preferences;
    preferences.values = signedIn("analytics-3");
    AnalyticProvider store(&preferences, m_server);
    test::LogCapture log;
    // A single entry without a number makes the whole load fail, not only that attempt.
    QVERIFY(!QCoro::waitFor(store.getDataForAnalyticDashBoard()));
    QCOMPARE(log.lines.size(), 1);
    // The single log line names the offending title.
    QVERIFY2(log.lines.first().startsWith("error No Record Data: ") && log.lines.first().contains("Bonus"),
             qPrintable(log.lines.first()));
}

// This user signs in but never saves anything, so the service holds no records for them.
void AnalyticsServiceTest::aUserWithoutAttempts() {
    test::FakePreferences preferences;
    preferences.values = signedIn("analytics-4");
    AnalyticProvider store(&preferences, m_server);
    // Having no records still counts as a successful load, not as a failure.
    QVERIFY(QCoro::waitFor(store.getDataForAnalyticDashBoard()));
    QCOMPARE(store.attemptCount(), 0);
    QCOMPARE(store.readingScore() + store.listeningScore(), 0);
}

// These tests need no window, so they run without a GUI application.
QTEST_GUILESS_MAIN(AnalyticsServiceTest)
#include "AnalyticsServiceTest.moc"
