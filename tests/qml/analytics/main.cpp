// Qt Quick Test runner of the analytics screens, against the reference service on a free port: `records` in QML
// saves attempts there (directly, or through a queue of saves the analytics store follows), counts the requests
// the service answered, signs learners in and points the analytics store at it, and gives the cases a folder for
// exported files.
#include "QmlTestSetup.h"
#include "ReferenceServiceProcess.h"
#include "analytics/AnalyticProvider.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"
#include "session/PreferenceKeys.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <algorithm>

namespace kobalin::test {

class AnalyticsRecords : public QObject {
    Q_OBJECT
public:
    explicit AnalyticsRecords(QQmlEngine& engine) : m_engine(engine) {}

    bool startService() { return m_service.start({}, m_cache.path()); }

    // Points the analytics store of this engine at the service, following the saves of this runner's queue.
    Q_INVOKABLE void connectAnalytics() {
        auto* analytics = singletonOf<AnalyticProvider>(&m_engine, "AnalyticProvider");
        analytics->setServer(server());
        m_queue = std::make_unique<PendingSaves>(&m_queuePreferences, QString(), server());
        analytics->followSaves(m_queue.get());
    }

    // Saves a test attempt as the application does, through a queue of saves: the service confirms it.
    Q_INVOKABLE bool saveThroughQueue(const QString& userId, const QString& testId, const QString& part, int correct) {
        m_queuePreferences.values = {
            {prefkey::userId, userId}, {prefkey::userSession, session(userId)}, {prefkey::testId, testId}};
        GetAnswerRecord records(&m_queuePreferences, server());
        const RecordSave save =
            QCoro::waitFor(records.answerSave({}, part, scoresOf(correct, false), OrderedJson().add("userOnTime", "")));
        return QCoro::waitFor(m_queue->send(save)) == QLatin1String("success");
    }

    // How many requests to a path ending in `pathEnd` the service has answered.
    Q_INVOKABLE int requests(const QString& pathEnd) {
        const QStringList lines = m_service.requestLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&pathEnd](const QString& line) {
            return line.section(QLatin1Char(' '), 1, 1).endsWith(pathEnd);
        }));
    }

    // Saves a test attempt of `userId` whose first `correct` questions are right; `untitled` adds an entry whose
    // title carries no question number.
    Q_INVOKABLE bool save(const QString& userId, const QString& testId, const QString& part, int correct,
                          bool untitled) {
        FakePreferences preferences;
        preferences.values = {
            {prefkey::userId, userId}, {prefkey::userSession, session(userId)}, {prefkey::testId, testId}};
        GetAnswerRecord records(&preferences, server());
        const OrderedJson timeUse = OrderedJson().add("userOnTime", "");
        return QCoro::waitFor(records.saveAnswerToCloud({}, part, scoresOf(correct, untitled), timeUse)) ==
               QLatin1String("success");
    }

    // The session of `userId` on the service (signed in on first use).
    Q_INVOKABLE QString session(const QString& userId) {
        QString& session = m_sessions[userId];
        if (session.isEmpty())
            session = m_service.signIn(userId);
        return session;
    }

    Q_INVOKABLE QUrl exportFile(const QString& name) const { return QUrl::fromLocalFile(m_exports.filePath(name)); }
    Q_INVOKABLE QString readFile(const QUrl& file) const {
        QFile read(file.toLocalFile());
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QStringLiteral("<missing>");
    }

private:
    ServerVariable server() const { return ServerVariable{m_service.baseUrl()}; }
    // 100 score entries, the first `correct` right; `untitled` adds one whose title carries no question number.
    static QJsonArray scoresOf(int correct, bool untitled) {
        QJsonArray scores;
        for (int number = 1; number <= 100; ++number)
            scores.append(QJsonObject{{"title", QStringLiteral("Question %1").arg(number)},
                                      {"score", number <= correct ? 1 : 0}});
        if (untitled)
            scores.append(QJsonObject{{"title", "Bonus"}, {"score", 1}});
        return scores;
    }

    QQmlEngine& m_engine;
    QTemporaryDir m_cache;
    QTemporaryDir m_exports;
    ReferenceServiceProcess m_service;
    QHash<QString, QString> m_sessions;
    FakePreferences m_queuePreferences;
    std::unique_ptr<PendingSaves> m_queue;
};

class AnalyticsQmlSetup : public QmlTestSetup {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        QmlTestSetup::qmlEngineAvailable(engine);
        m_records = std::make_unique<AnalyticsRecords>(*engine);
        if (!m_records->startService())
            qFatal("the reference service did not start");
        engine->rootContext()->setContextProperty(QStringLiteral("records"), m_records.get());
    }

private:
    std::unique_ptr<AnalyticsRecords> m_records;
};

} // namespace kobalin::test

QUICK_TEST_MAIN_WITH_SETUP(analytics, kobalin::test::AnalyticsQmlSetup)

#include "main.moc"
