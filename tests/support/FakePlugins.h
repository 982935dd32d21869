// In-memory stand-ins for the platform plug-ins, recording what App asked of them.
#pragma once

#include "platform/CloudSdk.h"
#include "platform/LinkLauncher.h"
#include "platform/Plugin.h"
#include "platform/PreferenceStore.h"
#include "platform/WakeLock.h"
#include "platform/WindowManager.h"

#include <QMap>
#include <QStringList>

namespace kobalin::test {

// Every call made on any fake, in order, as "plugin.call argument".
struct CallLog {
    QStringList calls;
};

// In-memory preferences that also record every write and removal in order, as "write key" / "remove key".
class FakePreferences : public Plugin, public PreferenceStore {
public:
    FakePreferences() : Plugin(QStringLiteral("fake preferences")) {}
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    QMap<QString, QString> values;
    QStringList operations;
};

class FakeLinkLauncher : public Plugin, public LinkLauncher {
public:
    FakeLinkLauncher() : Plugin(QStringLiteral("fake link opener")) {}
    QCoro::Task<bool> canLaunch(QUrl link) override;
    QCoro::Task<bool> launch(QUrl link) override;

    bool answerCanLaunch = true;
    QList<QUrl> asked;
    QList<QUrl> launched;
};

// A display wake lock that records every change, as "enable" / "disable".
class FakeWakeLock : public Plugin, public WakeLock {
public:
    FakeWakeLock() : Plugin(QStringLiteral("fake wake lock")) {}
    void enable() override {
        changes << QStringLiteral("enable");
        m_enabled = true;
    }
    void disable() override {
        changes << QStringLiteral("disable");
        m_enabled = false;
    }
    bool enabled() const override { return m_enabled; }

    QStringList changes;

private:
    bool m_enabled = false;
};

class FakeCloudSdk : public Plugin, public CloudSdk {
public:
    explicit FakeCloudSdk(CallLog& log) : Plugin(QStringLiteral("fake cloud")), m_log(log) {}
    QCoro::Task<QString> initializeApp(CloudOptions options) override;

private:
    CallLog& m_log;
};

class FakeWindowManager : public Plugin, public WindowManager {
public:
    explicit FakeWindowManager(CallLog& log) : Plugin(QStringLiteral("fake window manager")), m_log(log) {}
    QCoro::Task<> ensureInitialized() override;
    void setTitle(const QString& title) override;
    void setFullScreen(bool fullScreen) override;
    void setMinimumSize(QSize size) override;

private:
    CallLog& m_log;
};

} // namespace kobalin::test
