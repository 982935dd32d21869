// Qt Quick Test runner for the shared question views and the answer-sheet store as QML sees them.
#include "practice/TestAndQuizProvider.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Naming one of App's types keeps the linker from dropping the library that holds the Kobalin module.
        qRegisterMetaType<kobalin::TestAndQuizProvider*>();
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(practice, Setup)
#include "main.moc"
