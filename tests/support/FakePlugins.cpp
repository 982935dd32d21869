/*
 * Gives the asynchronous fakes their coroutines: preferences, cloud set-up and window set-up
 * finish only after a 10 ms single-shot timer, while the link opener finishes at once. What was
 * asked is logged before that wait, and its effect (the stored value, or the "done" and "ready"
 * lines) only after it, so a test can tell a started call from a finished one.
 */
#include "FakePlugins.h"

#include <QCoroTimer>
#include <QTimer>

namespace kobalin::test {

namespace {
// Completes on a later turn of the event loop, as a real plug-in reply does.
QCoro::Task<> laterTurn() {
    // The timer lives in the coroutine frame, so it stays alive until the awaited timeout.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await timer;
}
} // namespace

QCoro::Task<std::optional<QString>> FakePreferences::read(QString key) {
    co_await laterTurn();
    // Checked with contains so that a key stored with an empty value comes back as that value, not
    // as nullopt.
    if (!values.contains(key))
        co_return std::nullopt;
    co_return values.value(key);
}

QCoro::Task<> FakePreferences::write(QString key, QString value) {
    operations << QStringLiteral("write ") + key;
    co_await laterTurn();
    values.insert(key, value);
}

QCoro::Task<> FakePreferences::remove(QString key) {
    operations << QStringLiteral("remove ") + key;
    co_await laterTurn();
    values.remove(key);
}

QCoro::Task<bool> FakeLinkLauncher::canLaunch(QUrl link) {
    asked.append(link);
    co_return answerCanLaunch;
}

QCoro::Task<bool> FakeLinkLauncher::launch(QUrl link) {
    launched.append(link);
    co_return true;
}

QCoro::Task<QString> FakeCloudSdk::initializeApp(CloudOptions options) {
    m_log.calls << QStringLiteral("cloud.initializeApp ") + options.projectId;
    co_await laterTurn();
    m_log.calls << QStringLiteral("cloud.done");
    co_return QString();
}

QCoro::Task<> FakeWindowManager::ensureInitialized() {
    m_log.calls << QStringLiteral("window.ensureInitialized");
    co_await laterTurn();
    m_log.calls << QStringLiteral("window.ready");
}

void FakeWindowManager::setTitle(const QString& title) {
    m_log.calls << QStringLiteral("window.setTitle ") + title;
}

void FakeWindowManager::setFullScreen(bool fullScreen) {
    m_log.calls << QStringLiteral("window.setFullScreen ") +
                       (fullScreen ? QStringLiteral("on") : QStringLiteral("off"));
}

void FakeWindowManager::setMinimumSize(QSize size) {
    m_log.calls << QStringLiteral("window.setMinimumSize %1x%2").arg(size.width()).arg(size.height());
}

} // namespace kobalin::test
