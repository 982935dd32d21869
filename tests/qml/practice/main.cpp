// Qt Quick Test runner for the question views, the pager, the test actions and the answer-sheet store as QML
// sees them, with an in-memory preference store the tests can read and fill.
#include "FakePlugins.h"
#include "platform/PluginRegistry.h"
#include "practice/TestAndQuizProvider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// What the tests see of the preference store.
class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(kobalin::test::FakePreferences& store) : m_store(store) {}
    Q_INVOKABLE QString value(const QString& key) const { return m_store.values.value(key); }
    Q_INVOKABLE void setValue(const QString& key, const QString& value) { m_store.values.insert(key, value); }
    Q_INVOKABLE void clear() { m_store.values.clear(); }

private:
    kobalin::test::FakePreferences& m_store;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        auto store = std::make_unique<kobalin::test::FakePreferences>();
        m_preferences = std::make_unique<Preferences>(*store);
        m_registry.registerPlugin(std::move(store));
        m_registry.registerPlugin(std::make_unique<kobalin::test::FakeLinkLauncher>());
        m_registry.attachTo(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("preferences"), m_preferences.get());
        // Naming one of App's types keeps the linker from dropping the library that holds the Kobalin module.
        qRegisterMetaType<kobalin::TestAndQuizProvider*>();
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

private:
    kobalin::PluginRegistry m_registry;
    std::unique_ptr<Preferences> m_preferences;
};

QUICK_TEST_MAIN_WITH_SETUP(practice, Setup)
#include "main.moc"
