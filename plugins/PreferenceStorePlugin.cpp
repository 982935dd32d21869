#include "PreferenceStorePlugin.h"

#include "core/Log.h"

#include <QCoroSignal>
#include <QStandardPaths>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <utility>

namespace kobalin {

namespace {

// A keyring job, deleted with its owner once it has ended; one given up on deletes itself when it ends.
template <typename Job> class KeyringJob {
public:
    explicit KeyringJob(const QString& service) : m_job(new Job(service)) {
        m_job->setAutoDelete(false);
        m_job->setKey(PreferenceStorePlugin::sessionKey());
    }
    Job* operator->() const { return m_job.get(); }

    // Runs the job to its end, for at most `limit`: the error it ended with, or nothing when it has not ended in
    // time (it is then left to end on its own). The job starts only once the caller waits for `finished`.
    QCoro::Task<std::optional<QKeychain::Error>> run(std::chrono::milliseconds limit) {
        Job* job = m_job.get();
        QTimer::singleShot(0, job, [job] { job->start(); });
        if (!co_await qCoro(job, &QKeychain::Job::finished, limit)) {
            m_job.release()->setAutoDelete(true);
            co_return std::nullopt;
        }
        co_return job->error();
    }

private:
    std::unique_ptr<Job> m_job;
};

bool keyringAnswered(std::optional<QKeychain::Error> error) {
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace

QString PreferenceStorePlugin::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kobalin/preferences.ini");
}

QString PreferenceStorePlugin::defaultKeyringService() {
    return QStringLiteral("Kobalin");
}

QString PreferenceStorePlugin::sessionKey() {
    return QStringLiteral("userSession");
}

std::chrono::milliseconds PreferenceStorePlugin::defaultKeyringLimit() {
    return std::chrono::seconds(3);
}

PreferenceStorePlugin::PreferenceStorePlugin(QString filePath, QString keyringService,
                                             std::chrono::milliseconds keyringLimit)
    : Plugin(QStringLiteral("PreferenceStorePlugin")), m_file(std::move(filePath)),
      m_keyringService(std::move(keyringService)), m_keyringLimit(keyringLimit) {}

PreferenceStorePlugin::~PreferenceStorePlugin() = default;

QCoro::Task<std::optional<QString>> PreferenceStorePlugin::read(QString key) {
    if (key == sessionKey())
        co_return co_await readSession();
    co_return m_file.value(key);
}

QCoro::Task<> PreferenceStorePlugin::write(QString key, QString value) {
    if (key == sessionKey()) {
        co_await writeSession(std::move(value));
        co_return;
    }
    m_file.setValue(key, value);
}

QCoro::Task<> PreferenceStorePlugin::remove(QString key) {
    if (key == sessionKey()) {
        co_await removeSession();
        co_return;
    }
    m_file.remove(key);
}

void PreferenceStorePlugin::switchToMemory(const QString& keyringError) {
    if (m_keyringMissing)
        return;
    m_keyringMissing = true;
    logLine(QStringLiteral("No keyring answered (%1); the session token is kept in memory for this run only")
                .arg(keyringError));
}

QString PreferenceStorePlugin::unansweredText() const {
    return QStringLiteral("no answer within %1 ms").arg(m_keyringLimit.count());
}

QCoro::Task<std::optional<QString>> PreferenceStorePlugin::readSession() {
    if (!m_keyringMissing) {
        KeyringJob<QKeychain::ReadPasswordJob> job(m_keyringService);
        const std::optional<QKeychain::Error> error = co_await job.run(m_keyringLimit);
        if (error == QKeychain::NoError)
            co_return job->textData();
        if (error == QKeychain::EntryNotFound)
            co_return std::nullopt;
        switchToMemory(error ? job->errorString() : unansweredText());
    }
    // A copy: a task stores a co_returned non-const lvalue by moving from it, which would leave the token kept for
    // the run empty after its first read.
    co_return std::optional<QString>(m_sessionInMemory);
}

QCoro::Task<> PreferenceStorePlugin::writeSession(QString token) {
    if (!m_keyringMissing) {
        KeyringJob<QKeychain::WritePasswordJob> job(m_keyringService);
        job->setTextData(token);
        const std::optional<QKeychain::Error> error = co_await job.run(m_keyringLimit);
        if (error == QKeychain::NoError)
            co_return;
        switchToMemory(error ? job->errorString() : unansweredText());
    }
    m_sessionInMemory = std::move(token);
}

QCoro::Task<> PreferenceStorePlugin::removeSession() {
    if (!m_keyringMissing) {
        KeyringJob<QKeychain::DeletePasswordJob> job(m_keyringService);
        const std::optional<QKeychain::Error> error = co_await job.run(m_keyringLimit);
        if (keyringAnswered(error))
            co_return;
        switchToMemory(error ? job->errorString() : unansweredText());
    }
    m_sessionInMemory.reset();
}

} // namespace kobalin
