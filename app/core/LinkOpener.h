// The one way links leave the application for the system's browser. Only http and https links are opened;
// the link opener plug-in is asked first whether it can open the link. A link that cannot be opened ends with
// the line "Could not launch " + link, and the learner sees nothing.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class LinkLauncher;
class PluginRegistry;

QCoro::Task<bool> openLink(LinkLauncher* launcher, QString link);

// QML face of openLink: LinkOpener.open(link) from any screen.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit LinkOpener(PluginRegistry* registry, QObject* parent = nullptr);
    static LinkOpener* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE void open(const QString& link);

private:
    PluginRegistry* m_registry;
};

} // namespace kobalin
