// An audio player driven by the test: it records what was asked of it and reports whatever progress the test
// sets.
#pragma once

#include "platform/AudioPlayer.h"
#include "platform/Plugin.h"

#include <QStringList>

namespace kobalin::test {

class FakeAudioPlayer : public AudioPlayer {
    Q_OBJECT
public:
    void setSources(const QList<QUrl>& newSources) override {
        calls << QStringLiteral("setSources %1").arg(newSources.size());
        sources = newSources;
    }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void seek(qint64 positionMs) override { calls << QStringLiteral("seek %1").arg(positionMs); }
    void setSpeed(double speed) override { calls << QStringLiteral("speed %1").arg(speed); }
    AudioProgress progress() const override { return current; }

    // Reports a new progress value, as the real player does when any of its streams changes.
    void report(AudioProgress progress) {
        current = progress;
        emit progressChanged(progress);
    }

    QStringList calls;
    QList<QUrl> sources;
    AudioProgress current;
};

// Hands out one FakeAudioPlayer and keeps a pointer to it for the test.
class FakeAudioPlayerFactory : public Plugin, public AudioPlayerFactory {
public:
    FakeAudioPlayerFactory() : Plugin(QStringLiteral("fake audio player")) {}
    std::unique_ptr<AudioPlayer> createPlayer() override {
        auto player = std::make_unique<FakeAudioPlayer>();
        last = player.get();
        return player;
    }
    FakeAudioPlayer* last = nullptr;
};

} // namespace kobalin::test
