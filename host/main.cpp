// kobalin_for_all_screens: opens the window, starts the UI engine with App and registers the plug-ins.
#include "AppDelegate.h"
#include "MainWindow.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // The embedded web view of video-site episodes shares OpenGL contexts with the window; Qt needs this set before
    // the application object exists. The web engine itself is loaded only when such an episode opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kobalin"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kobalin"));
    kobalin::AppDelegate delegate(application);

    kobalin::MainWindow window(QRect(80, 60, 1280, 800));
    window.awakeFromInterfaceDescription();
    window.viewController()->run();
    return QGuiApplication::exec();
}
