// A video player driven by the test: it records what was asked of it and reports whatever status the test sets.
#pragma once

#include "platform/Plugin.h"
#include "platform/VideoPlayer.h"

#include <QStringList>

namespace kobalin::test {

class FakeVideoPlayer : public VideoPlayer {
    Q_OBJECT
public:
    void setSource(const QUrl& source) override { calls << QStringLiteral("source ") + source.toString(); }
    void setVideoOutput(QObject* output) override { m_output = output; }
    QObject* videoOutput() const override { return m_output; }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void setPosition(qint64 positionMs) override { calls << QStringLiteral("position %1").arg(positionMs); }

    qint64 position() const override { return 0; }
    qint64 duration() const override { return durationMs; }
    bool seekable() const override { return true; }
    VideoStatus status() const override { return current; }

    // Reports a new status, as the real player does when the media or the playback state changes.
    void report(VideoStatus status) {
        current = status;
        emit statusChanged();
    }

    QStringList calls;
    VideoStatus current;
    qint64 durationMs = 0;

private:
    QObject* m_output = nullptr;
};

// Hands out one FakeVideoPlayer and keeps a pointer to it for the test.
class FakeVideoPlayerFactory : public Plugin, public VideoPlayerFactory {
public:
    FakeVideoPlayerFactory() : Plugin(QStringLiteral("fake video player")) {}
    bool isSiteVideo(const QUrl&) const override { return false; }
    std::unique_ptr<VideoPlayer> createPlayer() override {
        auto player = std::make_unique<FakeVideoPlayer>();
        last = player.get();
        return player;
    }
    FakeVideoPlayer* last = nullptr;
};

} // namespace kobalin::test
