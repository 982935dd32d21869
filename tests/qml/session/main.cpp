// Qt Quick Test runner for the sign-in prompts, the pairing panel, the profile and the settings, with the
// Kobalin module, a recording in-memory preference store and a link opener that records.
#include "FakePlugins.h"
#include "RecordingPreferences.h"
#include "platform/PluginRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// What the tests see of the fakes: the stored values, the store's operations, the opened links, the clipboard.
class Fakes : public QObject {
    Q_OBJECT
public:
    Fakes(kobalin::test::RecordingPreferences& store, kobalin::test::FakeLinkLauncher& links)
        : m_store(store), m_links(links) {}

    Q_INVOKABLE void reset(const QVariantMap& values) {
        m_store.values.clear();
        for (auto it = values.begin(); it != values.end(); ++it)
            m_store.values.insert(it.key(), it.value().toString());
        m_store.operations.clear();
        m_links.asked.clear();
        m_links.launched.clear();
        QGuiApplication::clipboard()->clear();
    }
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
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

private:
    kobalin::test::RecordingPreferences& m_store;
    kobalin::test::FakeLinkLauncher& m_links;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        auto store = std::make_unique<kobalin::test::RecordingPreferences>();
        auto links = std::make_unique<kobalin::test::FakeLinkLauncher>();
        m_fakes = std::make_unique<Fakes>(*store, *links);
        m_registry.registerPlugin(std::move(store));
        m_registry.registerPlugin(std::move(links));
        m_registry.attachTo(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fakes"), m_fakes.get());
    }

private:
    kobalin::PluginRegistry m_registry;
    std::unique_ptr<Fakes> m_fakes;
};

QUICK_TEST_MAIN_WITH_SETUP(session, Setup)
#include "main.moc"
