// Qt Quick Test runner for the shell screens, with the Kobalin module and the fakes of the plug-ins.
#include "FakePlugins.h"
#include "platform/PluginRegistry.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        registry.registerPlugin(std::make_unique<kobalin::test::FakeLinkLauncher>());
        registry.attachTo(*engine);
    }

private:
    kobalin::PluginRegistry registry;
};

QUICK_TEST_MAIN_WITH_SETUP(shell, Setup)
#include "main.moc"
