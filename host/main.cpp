// kobalin_for_all_screens: opens the window, starts the UI engine with App and registers the plug-ins.
#include "AppDelegate.h"
#include "FirstFrameProbe.h"
#include "MainWindow.h"
#include "MediaBackend.h"
#include "TextureAtlas.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    kobalin::chooseMediaBackend();
    kobalin::limitTextureAtlas();
    // The embedded web view of video-site episodes shares OpenGL contexts with the window; Qt needs this set before
    // the application object exists. The web engine itself is loaded only when such an episode opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kobalin"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kobalin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kobalin.Kobalin")); // the menu entry's icon and name
    kobalin::AppDelegate delegate(application);

    kobalin::MainWindow window(QRect(80, 60, 1280, 800));
    window.awakeFromInterfaceDescription();
    if (kobalin::exitAfterFirstFrameRequested())
        // Without a root view there is no content to measure: the run fails instead of timing an empty window.
        QCoro::connect(window.viewController()->run(), &window, [&window](QQuickItem* root) {
            if (root)
                kobalin::exitAfterNextFrame(window);
            else // queued: the event loop may not run yet
                QMetaObject::invokeMethod(
                    qGuiApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
    else
        window.viewController()->run();
    return QGuiApplication::exec();
}
