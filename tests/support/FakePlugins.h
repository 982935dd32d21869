// In-memory stand-ins for the platform plug-ins, recording what App asked of them.
#pragma once

#include "platform/CloudSdk.h"
#include "platform/LinkLauncher.h"
#include "platform/Plugin.h"
#include "platform/PreferenceStore.h"
#include "platform/TextToSpeech.h"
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

// Records every call in order, as "volume 10", "pitch 1", "rate 0.55", "language en-US", "speak apple", "stop".
class FakeTextToSpeech : public Plugin, public TextToSpeech {
public:
    FakeTextToSpeech() : Plugin(QStringLiteral("fake speech")) {}
    void setVolume(double volume) override { calls << QStringLiteral("volume ") + QString::number(volume); }
    void setPitch(double pitch) override { calls << QStringLiteral("pitch ") + QString::number(pitch); }
    void setLanguage(const QString& bcp47) override { calls << QStringLiteral("language ") + bcp47; }
    void setRate(double rate) override { calls << QStringLiteral("rate ") + QString::number(rate); }
    void speak(const QString& text) override { calls << QStringLiteral("speak ") + text; }
    void stop() override { calls << QStringLiteral("stop"); }

    QStringList calls;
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
