// The application delegate: the application ends when its last window closes.
#pragma once

#include <QObject>

class QGuiApplication;

namespace kobalin {

class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QGuiApplication& application);
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
};

} // namespace kobalin
