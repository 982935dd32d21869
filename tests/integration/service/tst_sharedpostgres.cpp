// Two instances of the reference service on one PostgreSQL database: a throw-away cluster (scripts/throwaway-postgres,
// in a temporary directory, on a free loopback port) that is stopped at the end. A save made through one instance is
// read through the other, saves that arrive together for one learner and test each keep a timestamp of their own, and a
// pairing room opened on one instance receives the user a phone sends through the other. Skipped, saying why, when the
// PostgreSQL server programs or Qt's PostgreSQL driver are not installed.
#include "ReferenceServiceProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>
#include <vector>

using kobalin::test::ReferenceServiceProcess;

namespace {

// A cluster of its own in a temporary directory, made, started and stopped by scripts/throwaway-postgres.
class ThrowAwayCluster {
public:
    enum class Start { Started, NotInstalled, Failed };

    // Call once before url(); on failure `why` receives the script's standard error or a short
    // reason, so it must point to a string. On success the cluster's URL goes into m_url, and that
    // non-empty URL is what later makes the destructor stop the cluster.
    Start start(QString* why) {
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary directory");
            return Start::Failed;
        }
        QProcess script;
        // The script is waited on for up to two minutes; --no-fsync is passed through to its start
        // command.
        const int status = run(script, {QStringLiteral("start"), m_dir.path(), QStringLiteral("--no-fsync")});
        if (status != 0) {
            *why = QString::fromLocal8Bit(script.readAllStandardError());
            // Only exit status 77 counts as NotInstalled, so initTestCase skips. Any other nonzero
            // status is Failed, as is -1 from a script that timed out or crashed.
            return status == 77 ? Start::NotInstalled : Start::Failed;
        }
        // The whole trimmed standard output is taken as the database URL, which initTestCase hands
        // to each instance with --database.
        m_url = QString::fromUtf8(script.readAllStandardOutput().trimmed());
        return Start::Started;
    }
    // Only a cluster whose start succeeded has a URL, so a skipped or failed start stops nothing.
    // m_dir is destroyed after this body, so the directory still exists while stop runs.
    ~ThrowAwayCluster() {
        if (!m_url.isEmpty()) {
            QProcess script;
            run(script, {QStringLiteral("stop"), m_dir.path()});
        }
    }
    QString url() const { return m_url; }

private:
    // The script's exit status, or -1 when it did not finish.
    static int run(QProcess& script, const QStringList& arguments) {
        script.start(QStringLiteral(KOBALIN_THROWAWAY_POSTGRES), arguments);
        // A crash is treated like a timeout: both give -1 and never an exit code, so a crashed
        // script cannot be read as status 77.
        if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return script.exitCode();
    }

    // An invalid directory is reported by start() as Failed before the script runs.
    QTemporaryDir m_dir;
    QString m_url;
};

// status stays 0 when the reply carried no HTTP status, for example a refused connection or a
// reply still unfinished after the 20-second wait, because toInt() on an empty QVariant gives 0.
struct Answer {
    int status = 0;
    QByteArray body;
};

// Sends every request at once and waits for all answers.
std::vector<Answer> postAll(const std::vector<std::pair<quint16, QByteArray>>& requests, const QString& path,
                            const QString& session) {
    // The manager lives only for this call, and every reply is deleted in the second loop before
    // the manager goes out of scope.
    QNetworkAccessManager network;
    std::vector<QNetworkReply*> replies;
    // All posts are queued before any waiting, so the requests are in flight together.
    // savesArrivingTogetherKeepTheirOwnTimestamps relies on that.
    for (const auto& [port, body] : requests) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // An empty session sends no Authorization header, as the /v2/login post does.
        if (!session.isEmpty()) {
            request.setRawHeader("Authorization", "Bearer " + session.toLatin1());
        }
        replies.push_back(network.post(request, body));
    }
    std::vector<Answer> answers;
    for (QNetworkReply* reply : replies) {
        // A reply that finished while earlier ones were awaited is read at once. A spy made now
        // would never see a finished signal that was already emitted.
        if (!reply->isFinished()) {
            QSignalSpy finished(reply, &QNetworkReply::finished);
            // The wait's result is ignored: an unfinished reply is still read, giving status 0 and
            // any partial body, and the caller's status check then fails.
            finished.wait(20000);
        }
        // Answers keep the order of the requests, so answer i belongs to requests[i].
        answers.push_back({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()});
        delete reply;
    }
    return answers;
}

Answer post(quint16 port, const QString& path, const QByteArray& body, const QString& session = {}) {
    // One request gives exactly one answer, which front() returns.
    return postAll({{port, body}}, path, session).front();
}

// choice is inserted unquoted as a JSON number, so attemptBody(id, 3) yields "choiceIndex":3, the
// text the read-back check searches for.
QByteArray attemptBody(const QString& userId, int choice) {
    return QStringLiteral(
               R"({"request":{"testid":"RC-Test-01","id":"%1","answer":[{"title":"Question 1","choiceIndex":%2}],)"
               R"("score":[{"title":"Question 1","score":1}],"part":"Reading","timeUse":{"userOnTime":""}}})")
        .arg(userId)
        .arg(choice)
        .toUtf8();
}

// Takes the "timestamp" string of each element of the reply's "timestamp" array. A body that is
// not a JSON object, or has no such array, gives an empty list.
QStringList timestampsOf(const QByteArray& recordsReply) {
    QStringList timestamps;
    for (const QJsonValue& record : QJsonDocument::fromJson(recordsReply).object().value("timestamp").toArray()) {
        timestamps << record.toObject().value("timestamp").toString();
    }
    return timestamps;
}

} // namespace

class SharedPostgresTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test functions, and a QSKIP here skips all of them. Both instances get
    // the same cluster URL, so every test works on one shared database.
    void initTestCase() {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            QSKIP("Qt's PostgreSQL driver is not installed (Debian package libqt6sql6-psql; scripts/setup installs "
                  "it): the shared-database test is skipped");
        }
        QString why;
        const ThrowAwayCluster::Start started = m_cluster.start(&why);
        if (started == ThrowAwayCluster::Start::NotInstalled) {
            QSKIP("the PostgreSQL server programs (initdb, pg_ctl) are not installed (Debian package postgresql; "
                  "scripts/setup installs it): the shared-database test is skipped");
        }
        // Any start result other than NotInstalled fails the whole run, with the script's error
        // output as the message.
        QVERIFY2(started == ThrowAwayCluster::Start::Started, qPrintable(why));
        for (ReferenceServiceProcess* instance : {&m_a, &m_b}) {
            // Rooms live two seconds without renewal here, so that a room held longer shows the renewal.
            QVERIFY(instance->start(
                {QStringLiteral("--database"), m_cluster.url(), QStringLiteral("--room-lifetime"), QStringLiteral("2")},
                m_cache.path()));
        }
        // Confirms instance A reports the cluster URL as its database in its start output.
        QVERIFY(m_a.startOutput().contains("database: " + m_cluster.url().toUtf8()));
        // The session is made through A but used on B too, so B must accept a token it never
        // issued.
        m_session = m_a.signIn(m_learner);
        // 64 characters is the token length every sign-in here is checked against.
        QCOMPARE(m_session.size(), 64);
    }

    // Each pair writes through one instance and reads through the other, alternating direction:
    // answer B to A, favourite A to B, word B to A.
    void aSaveThroughOneIsReadThroughTheOther() {
        QCOMPARE(post(m_b.port, QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save"),
                      attemptBody(m_learner, 3), m_session)
                     .status,
                 200);
        const Answer records = post(
            m_a.port, QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get"),
            QStringLiteral(R"({"request":{"testid":"RC-Test-01","id":"%1","part":"Reading"}})").arg(m_learner).toUtf8(),
            m_session);
        QCOMPARE(records.status, 200);
        QVERIFY2(records.body.contains(R"("choiceIndex":3)"), records.body.constData());

        const QByteArray fav = QStringLiteral(R"({"request":{"id":"%1","testid":"RC-Test-01","part":"Reading",)"
                                              R"("questionTitle":"Question 2","displayTitle":"Reading 1"}})")
                                   .arg(m_learner)
                                   .toUtf8();
        QCOMPARE(post(m_a.port, QStringLiteral("/v2/test-and-quiz/user/fav-answer/save"), fav, m_session).status, 200);
        const Answer saved =
            post(m_b.port, QStringLiteral("/v2/test-and-quiz/user/fav-answer/get-all"),
                 QStringLiteral(R"({"request":{"id":"%1","part":"Reading"}})").arg(m_learner).toUtf8(), m_session);
        QVERIFY2(saved.body.contains("Question 2"), saved.body.constData());

        QCOMPARE(post(m_b.port, QStringLiteral("/api/app/word/save"),
                      QStringLiteral(R"({"request":{"word":"ledger","id":"%1","displayName":null,"picture":null}})")
                          .arg(m_learner)
                          .toUtf8(),
                      m_session)
                     .status,
                 200);
        const Answer words = post(m_a.port, QStringLiteral("/api/app/saveword/get-saveword"),
                                  QStringLiteral(R"({"request":{"id":"%1"}})").arg(m_learner).toUtf8(), m_session);
        QVERIFY2(words.body.contains("ledger"), words.body.constData());
    }

    void savesArrivingTogetherKeepTheirOwnTimestamps() {
        // A learner of its own, so the read-back holds only this test's 120 saves and not the one
        // saved for m_learner earlier.
        const QString learner = QStringLiteral("learner-together");
        const QString session = m_b.signIn(learner);
        QCOMPARE(session.size(), 64);
        // Many at once on both instances, so that some reach the database within the same millisecond.
        constexpr int saveCount = 120;
        std::vector<std::pair<quint16, QByteArray>> saves;
        for (int i = 0; i < saveCount; ++i) {
            // Odd i go to A and even i to B, with choices cycling 1 to 4. For example, i = 5 goes
            // to A with choice 2.
            saves.emplace_back(i % 2 ? m_a.port : m_b.port, attemptBody(learner, 1 + i % 4));
        }
        QSet<QString> acknowledged;
        for (const Answer& answer :
             postAll(saves, QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save"), session)) {
            QCOMPARE(answer.status, 200);
            // Timestamps go into a set, so two saves acknowledged with the same timestamp would
            // leave fewer than saveCount entries.
            acknowledged << QJsonDocument::fromJson(answer.body).object().value("timestamp").toString();
        }
        QCOMPARE(acknowledged.size(), saveCount);
        const Answer records = post(
            m_a.port, QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get"),
            QStringLiteral(R"({"request":{"testid":"RC-Test-01","id":"%1","part":"Reading"}})").arg(learner).toUtf8(),
            session);
        const QStringList stored = timestampsOf(records.body);
        // The set comparison alone would hide duplicates in the stored list; the size check that
        // follows rules them out.
        QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), acknowledged);
        QCOMPARE(stored.size(), saveCount);
    }

    // The desktop waits in a room on A; the phone pairs through B; the desktop signs in through B.
    // A sign-in screen keeps its code open as long as it likes: the instance holding the room renews it, so a phone
    // reaches it through the other instance long after the room's lifetime.
    void aHeldRoomOutlivesItsLifetime() {
        QWebSocket desktop;
        QSignalSpy received(&desktop, &QWebSocket::textMessageReceived);
        desktop.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_a.port)));
        QVERIFY(QSignalSpy(&desktop, &QWebSocket::connected).wait(10000));
        const QString code = QStringLiteral("731204");
        desktop.sendTextMessage(
            QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"%1"})").arg(code));
        // The first message is the reply to room creation. Clearing it makes the next message the
        // one the phone causes.
        QVERIFY(received.wait(10000));
        received.clear();
        // The lifetime was set to 2 seconds in initTestCase, so the room must have been renewed to
        // survive this wait.
        QTest::qWait(5000); // two and a half lifetimes

        QProcess phone;
        // The phone is the service binary itself, run with its pair command against instance B.
        phone.start(QStringLiteral(KOBALIN_SERVICE_BINARY),
                    {QStringLiteral("pair"), code, QStringLiteral("--port"), QString::number(m_b.port),
                     QStringLiteral("--user"), QStringLiteral("learner-late")});
        QVERIFY(phone.waitForFinished(20000));
        QVERIFY2(phone.exitCode() == 0, phone.readAll().constData());
        // The user message may already have arrived while the phone ran; otherwise the test waits
        // for it.
        QVERIFY(!received.isEmpty() || received.wait(10000));
        QVERIFY(received.first().at(0).toString().contains("learner-late"));
    }

    void aRoomOnOneInstanceIsReachedThroughTheOther() {
        QWebSocket desktop;
        QSignalSpy received(&desktop, &QWebSocket::textMessageReceived);
        desktop.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_a.port)));
        QVERIFY(QSignalSpy(&desktop, &QWebSocket::connected).wait(10000));
        // A code different from the held-room test's, so the two tests never meet in one room of
        // the shared database.
        const QString code = QStringLiteral("482913");
        desktop.sendTextMessage(
            QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"%1"})").arg(code));
        QVERIFY(received.wait(10000));
        // takeFirst removes the creation reply, so first() below reads the message the phone
        // causes.
        QVERIFY(received.takeFirst().at(0).toString().contains("room created"));

        // The same room cannot be opened on the other instance meanwhile.
        QWebSocket intruder;
        QSignalSpy refused(&intruder, &QWebSocket::textMessageReceived);
        intruder.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_b.port)));
        QVERIFY(QSignalSpy(&intruder, &QWebSocket::connected).wait(10000));
        intruder.sendTextMessage(
            QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"%1"})").arg(code));
        QVERIFY(refused.wait(10000));
        QVERIFY2(refused.first().at(0).toString().contains("Fail : Room Exists"),
                 qPrintable(refused.first().at(0).toString()));

        QProcess phone;
        phone.start(QStringLiteral(KOBALIN_SERVICE_BINARY),
                    {QStringLiteral("pair"), code, QStringLiteral("--port"), QString::number(m_b.port),
                     QStringLiteral("--user"), QStringLiteral("learner-paired"), QStringLiteral("--name"),
                     QStringLiteral("ผู้เรียนข้ามเครื่อง")});
        QVERIFY(phone.waitForFinished(20000));
        QCOMPARE(phone.exitCode(), 0);
        if (received.isEmpty()) {
            QVERIFY(received.wait(10000));
        }
        // The desktop's message carries a "user" object whose user and userName come from the
        // phone's --user and --name.
        const QJsonObject user = QJsonDocument::fromJson(received.first().at(0).toString().toUtf8())
                                     .object()
                                     .value(QStringLiteral("user"))
                                     .toObject();
        QCOMPARE(user.value(QStringLiteral("user")).toString(), QStringLiteral("learner-paired"));
        QCOMPARE(user.value(QStringLiteral("userName")).toString(), QStringLiteral("ผู้เรียนข้ามเครื่อง"));

        // Sign-in through B sends no session; the reply is an array whose first element holds the
        // new token.
        const Answer login = post(m_b.port, QStringLiteral("/v2/login"),
                                  R"({"request":{"id":"learner-paired","displayName":"ผู้เรียนข้ามเครื่อง"}})");
        QCOMPARE(login.status, 200);
        QCOMPARE(QJsonDocument::fromJson(login.body).array().at(0).toObject().value("sessionToken").toString().size(),
                 64);
    }

private:
    // Declared first, so destroyed last, after both instances and the cache directory.
    ThrowAwayCluster m_cluster;
    QTemporaryDir m_cache;
    ReferenceServiceProcess m_a, m_b;
    const QString m_learner = QStringLiteral("learner-shared-01");
    QString m_session;
};

// The GUI-less main provides the event loop that the network replies, sockets and signal-spy waits
// depend on.
QTEST_GUILESS_MAIN(SharedPostgresTest)
#include "tst_sharedpostgres.moc"
