// The floor of start-up: the least a Qt Quick Controls program needs to show a screen like the Home tab (Material
// style, the Prompt typeface, a tab bar, a stack view and a page of five cards) and nothing else. bench/
// startup-vs-floor runs it beside the host with KOBALIN_EXIT_AFTER_FIRST_FRAME=1.
#include "FirstFrameProbe.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    for (const char* file : {":/fonts/Prompt-Regular.ttf", ":/fonts/Prompt-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont font(QStringLiteral("Prompt"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/StartupFloor/Main.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    if (kobalin::exitAfterFirstFrameRequested())
        kobalin::exitAfterNextFrame(*window);
    return QGuiApplication::exec();
}
