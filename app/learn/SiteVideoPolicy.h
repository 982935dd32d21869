// What the video site's embedded player may do in its web view. The view shows one page, the embedded player of
// the episode's video; the page (or anything it loads) cannot take the view elsewhere, and only a window the
// learner opens by a click reaches the system's browser, through the link opener. The web view asks this object
// and does what it answers; nothing here loads the web engine.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class SiteVideoPolicy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString videoLink READ videoLink WRITE setVideoLink NOTIFY videoLinkChanged)
    Q_PROPERTY(QUrl embedAddress READ embedAddress NOTIFY videoLinkChanged)
public:
    using QObject::QObject;

    // The episode's video-site link; the view shows the embedded player built from its video id.
    QString videoLink() const { return m_videoLink; }
    void setVideoLink(const QString& link);
    // VideoSource::embedAddress of the link; empty when the link names no video.
    QUrl embedAddress() const { return m_embedAddress; }

    // Whether the view may go to `url`, however the navigation was started (a script, a redirect, a form, a link):
    // the main frame shows only the embedded player; frames inside the player's page are free.
    Q_INVOKABLE bool acceptsNavigation(const QUrl& url, bool mainFrame) const;
    // Whether a new window the page asks for goes to the system's browser: only an http(s) link the learner opened
    // by a click. Every other new window is refused, and none opens inside the application.
    Q_INVOKABLE static bool opensInBrowser(const QUrl& url, bool userInitiated);

signals:
    void videoLinkChanged();

private:
    QString m_videoLink;
    QUrl m_embedAddress;
};

} // namespace kobalin
