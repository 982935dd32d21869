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

// Runs a keyring job to its end. The job starts only once the caller waits for `finished`.
QCoro::Task<QKeychain::Error> runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QTimer::singleShot(0, &job, [&job] { job.start(); });
    co_await qCoro(&job, &QKeychain::Job::finished);
    co_return job.error();
}

bool keyringAnswered(QKeychain::Error error) {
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

PreferenceStorePlugin::PreferenceStorePlugin(QString filePath, QString keyringService)
    : Plugin(QStringLiteral("PreferenceStorePlugin")), m_filePath(std::move(filePath)),
      m_keyringService(std::move(keyringService)) {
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

QCoro::Task<std::optional<QString>> PreferenceStorePlugin::readSession() {
    if (!m_keyringMissing) {
        QKeychain::ReadPasswordJob job(m_keyringService);
        job.setKey(sessionKey());
        const QKeychain::Error error = co_await runJob(job);
        if (error == QKeychain::NoError)
            co_return job.textData();
        if (error == QKeychain::EntryNotFound)
            co_return std::nullopt;
        switchToMemory(job.errorString());
    }
    co_return m_sessionInMemory;
}

QCoro::Task<> PreferenceStorePlugin::writeSession(QString token) {
    if (!m_keyringMissing) {
        QKeychain::WritePasswordJob job(m_keyringService);
        job.setKey(sessionKey());
        job.setTextData(token);
        const QKeychain::Error error = co_await runJob(job);
        if (error == QKeychain::NoError)
            co_return;
        switchToMemory(job.errorString());
    }
    m_sessionInMemory = std::move(token);
}

QCoro::Task<> PreferenceStorePlugin::removeSession() {
    if (!m_keyringMissing) {
        QKeychain::DeletePasswordJob job(m_keyringService);
        job.setKey(sessionKey());
        const QKeychain::Error error = co_await runJob(job);
        if (keyringAnswered(error))
            co_return;
        switchToMemory(job.errorString());
    }
    m_sessionInMemory.reset();
}

} // namespace kobalin
