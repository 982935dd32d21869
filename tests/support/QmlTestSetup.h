// The set-up of every Qt Quick Test runner: the Material style, the Kobalin module, fake preferences, link
// opener, speech and wake lock in a plug-in registry, and `fakes` in QML to read and fill them.
#pragma once

#include "FakeAudioPlayer.h"
#include "FakePlugins.h"
#include "core/MissingServiceNotice.h"
#include "platform/PluginRegistry.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QVariantMap>

#include <memory>

namespace kobalin::test {

// What the tests see of the fakes: the stored values, the store's operations, the opened links, the clipboard,
// the speech calls, the wake lock's changes; and a way to put the attempt store into the state a case starts from,
// its Listening programme included.
class QmlFakes : public QObject {
    Q_OBJECT
public:
    QmlFakes(FakePreferences& store, FakeLinkLauncher& links, FakeTextToSpeech& speech, FakeWakeLock& wakeLock,
             QQmlEngine& engine)
        : m_store(store), m_links(links), m_speech(speech), m_wakeLock(wakeLock), m_engine(engine) {}

    // Sets fields of the current attempt of TestAndQuizProvider, which QML itself may only read: testPart, testStatus,
    // actionType, onTimeStatus (enumeration values), sectionName, timeUse, expectedTime (texts).
    Q_INVOKABLE void setStore(const QVariantMap& fields) {
        auto* attempt = singletonOf<TestAndQuizProvider>(&m_engine, "TestAndQuizProvider")->attempt();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QString& key = it.key();
            if (key == QLatin1String("testPart"))
                attempt->setTestPart(TestPart(it.value().toInt()));
            else if (key == QLatin1String("testStatus"))
                attempt->setTestStatus(TestStatus(it.value().toInt()));
            else if (key == QLatin1String("actionType"))
                attempt->setActionType(ActionType(it.value().toInt()));
            else if (key == QLatin1String("onTimeStatus"))
                attempt->setOnTimeStatus(UserOnTimeReading(it.value().toInt()));
            else if (key == QLatin1String("sectionName"))
                attempt->setSectionName(it.value().toString());
            else if (key == QLatin1String("timeUse"))
                attempt->setTimeUse(it.value().toString());
            else if (key == QLatin1String("expectedTime"))
                attempt->setExpectedTime(it.value().toString());
            else
                qFatal("setStore: no field %s", qPrintable(key));
        }
    }

    // Hands the current attempt a fake Listening programme, started or not, in place of any earlier one;
    // programmeCalls() lists what was asked of it since.
    Q_INVOKABLE void setProgramme(bool started) {
        Attempt* attempt = singletonOf<TestAndQuizProvider>(&m_engine, "TestAndQuizProvider")->attempt();
        m_programme = std::make_unique<FakeAudioPlayer>();
        attempt->setMainSoundPlayer(m_programme.get());
        attempt->setMainSoundStarted(started);
    }
    Q_INVOKABLE QStringList programmeCalls() const { return m_programme ? m_programme->calls : QStringList(); }

    // Starts a test case from these stored values, with no operations, links, clipboard text or programme.
    Q_INVOKABLE void reset(const QVariantMap& values) {
        m_store.values.clear();
        for (auto it = values.begin(); it != values.end(); ++it)
            m_store.values.insert(it.key(), it.value().toString());
        m_store.operations.clear();
        m_links.asked.clear();
        m_links.launched.clear();
        m_speech.calls.clear();
        m_wakeLock.changes.clear();
        QGuiApplication::clipboard()->clear();
        if (m_programme) {
            Attempt* attempt = singletonOf<TestAndQuizProvider>(&m_engine, "TestAndQuizProvider")->attempt();
            attempt->setMainSoundPlayer(nullptr);
            attempt->setMainSoundStarted(false);
            m_programme.reset();
        }
    }
    Q_INVOKABLE void set(const QString& key, const QString& value) { m_store.values.insert(key, value); }
    Q_INVOKABLE QVariantMap values() const {
        QVariantMap map;
        for (auto it = m_store.values.begin(); it != m_store.values.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    Q_INVOKABLE QStringList operations() const { return m_store.operations; }
    Q_INVOKABLE QStringList launched() const {
        QStringList links;
        for (const QUrl& link : m_links.launched)
            links << link.toString();
        return links;
    }
    // The opened links exactly as handed to the link opener, percent-encoding kept.
    Q_INVOKABLE QStringList launchedEncoded() const {
        QStringList links;
        for (const QUrl& link : m_links.launched)
            links << QString::fromLatin1(link.toEncoded());
        return links;
    }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE QStringList speechCalls() const { return m_speech.calls; }
    Q_INVOKABLE bool wakeLockEnabled() const { return m_wakeLock.enabled(); }
    Q_INVOKABLE QStringList wakeLockChanges() const { return m_wakeLock.changes; }

private:
    FakePreferences& m_store;
    FakeLinkLauncher& m_links;
    FakeTextToSpeech& m_speech;
    FakeWakeLock& m_wakeLock;
    QQmlEngine& m_engine;
    std::unique_ptr<FakeAudioPlayer> m_programme;
};

// Imports the Kobalin module into `engine`, which registers its types: a runner can then reach the module's
// singletons (singletonOf) and set them up before any test has imported the module.
inline void importKobalin(QQmlEngine* engine) {
    QQmlComponent import(engine);
    import.setData("import Kobalin\nimport QtQml\nQtObject {}", QUrl());
    std::unique_ptr<QObject> probe(import.create());
}

class QmlTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Most Qt Quick tests run with nothing on the build's service port: the run's one notice about it is given
        // here, so that it covers none of the screens under test (MissingServiceNoticeTest shows it).
        MissingServiceNotice::instance().refused(QUrl(QStringLiteral("http://127.0.0.1")));
        MissingServiceNotice::instance().take();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/")); // where the Kobalin module's qmldir lives
        auto store = std::make_unique<FakePreferences>();
        auto links = std::make_unique<FakeLinkLauncher>();
        auto speech = std::make_unique<FakeTextToSpeech>();
        auto wakeLock = std::make_unique<FakeWakeLock>();
        m_fakes = std::make_unique<QmlFakes>(*store, *links, *speech, *wakeLock, *engine);
        m_registry.registerPlugin(std::move(store));
        m_registry.registerPlugin(std::move(links));
        m_registry.registerPlugin(std::move(speech));
        m_registry.registerPlugin(std::move(wakeLock));
        m_registry.attachTo(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fakes"), m_fakes.get());
    }

    // For a runner that adds a real plug-in to the fakes (the Learn screens' video player).
    PluginRegistry& registry() { return m_registry; }

private:
    PluginRegistry m_registry;
    std::unique_ptr<QmlFakes> m_fakes;
};

} // namespace kobalin::test
