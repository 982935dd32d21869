// What plays an episode's video: the video site's embedded player for the grammar course, the application's own
// player for every other course; and the site player's address for a video-site link.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

namespace test {
class VideoSiteOrigin;
}

// True for http(s) links whose host is youtube.com, youtu.be or a subdomain of either.
bool isSiteVideoLink(const QUrl& link);

// The video's identifier in a video-site link (watch, short, embed, shorts and live forms), or an empty text
// when the link is not a video-site link or names no well-formed identifier.
QString siteVideoId(const QUrl& link);

class VideoSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The course whose episodes are video-site links, by the course's title.
    static QString siteVideoCourseTitle() { return QStringLiteral("English Grammar Course - Kobalin"); }
    Q_INVOKABLE static bool playsOnVideoSite(const QString& courseTitle);

    // The site's embedded player for a video-site link: not started by itself, not looping, 720 lines preferred.
    // An empty text when the link is not a video-site link.
    Q_INVOKABLE static QString embedAddress(const QString& link);

    // Whether the embedded web engine can start in this process. Its browser engine ends the whole process when it
    // runs as root with its sandbox on, so as root it is used only when the sandbox was turned off on purpose
    // (QTWEBENGINE_DISABLE_SANDBOX set to any value, or --no-sandbox among QTWEBENGINE_CHROMIUM_FLAGS).
    static bool webEngineCanRun(uint effectiveUserId, bool sandboxDisabled, const QByteArray& chromiumFlags);
    // The same for this process.
    Q_INVOKABLE static bool webEngineCanRun();

    // "elapsed / total" under the player, each as minutes:seconds (hours in front when there are any).
    Q_INVOKABLE static QString timeText(double positionMs, double durationMs);

private:
    // Where the embedded player is served from, "https://www.youtube.com". Only the Learn QML test moves it, to a
    // page of its own (tests/qml/learn); neither QML nor any setting of the application reaches it.
    friend class test::VideoSiteOrigin;
    static QString& playerOrigin();
};

} // namespace kobalin
