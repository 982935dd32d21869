#include "PreferenceStorePlugin.h"

#include "core/Log.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <utility>

namespace kobalin {

namespace {

QString statusText(QSettings::Status status) {
    switch (status) {
    case QSettings::NoError:
        return QStringLiteral("no error");
    case QSettings::AccessError:
        return QStringLiteral("access error");
    case QSettings::FormatError:
        return QStringLiteral("format error");
    }
    return QStringLiteral("unknown error");
}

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
    : Plugin(QStringLiteral("PreferenceStorePlugin")), m_filePath(std::move(filePath)),
      m_keyringService(std::move(keyringService)), m_keyringLimit(keyringLimit) {
    openFile();
}

PreferenceStorePlugin::~PreferenceStorePlugin() = default;

void PreferenceStorePlugin::openFile() {
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    if (m_settings->status() == QSettings::NoError)
        return;
    const QString reason = statusText(m_settings->status());
    m_settings.reset();
    moveUnreadableFileAside(reason);
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

void PreferenceStorePlugin::moveUnreadableFileAside(const QString& reason) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_filePath + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);

    if (QDir().rename(m_filePath, aside))
        logLine(QStringLiteral("Preferences file %1 could not be read (%2); moved it to %3 and started with empty "
                               "preferences")
                    .arg(m_filePath, reason, aside));
    else
        logLine(QStringLiteral("Preferences file %1 could not be read (%2) nor moved aside; starting with empty "
                               "preferences")
                    .arg(m_filePath, reason));
}

void PreferenceStorePlugin::syncAndCheck() {
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        logLine(QStringLiteral("Preferences could not be saved to %1 (%2)")
                    .arg(m_filePath, statusText(m_settings->status())));
}

QCoro::Task<std::optional<QString>> PreferenceStorePlugin::read(QString key) {
    if (key == sessionKey())
        co_return co_await readSession();
    if (!m_settings->contains(key))
        co_return std::nullopt;
    co_return m_settings->value(key).toString();
}

QCoro::Task<> PreferenceStorePlugin::write(QString key, QString value) {
    if (key == sessionKey()) {
        co_await writeSession(std::move(value));
        co_return;
    }
    m_settings->setValue(key, value);
    syncAndCheck();
}

QCoro::Task<> PreferenceStorePlugin::remove(QString key) {
    if (key == sessionKey()) {
        co_await removeSession();
        co_return;
    }
    m_settings->remove(key);
    syncAndCheck();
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
    co_return m_sessionInMemory;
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
