/*
 * Parents the delegate to the application and makes closing the last window quit the application.
 */
#include "AppDelegate.h"

#include <QGuiApplication>

namespace kobalin {

AppDelegate::AppDelegate(QGuiApplication& application) : QObject(&application) {
    QGuiApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}

} // namespace kobalin
