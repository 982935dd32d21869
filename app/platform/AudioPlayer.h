// An audio player for a list of network links played as one programme.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace kobalin {

// Everything a seek bar needs, reported as one value.
struct AudioProgress {
    Q_GADGET
    Q_PROPERTY(qint64 position MEMBER position)
    Q_PROPERTY(qint64 bufferedPosition MEMBER bufferedPosition)
    Q_PROPERTY(qint64 duration MEMBER duration)
    Q_PROPERTY(State state MEMBER state)
public:
    // `failed`: loading or playing broke (the player said so through `failed`); play() loads the programme
    // again and goes on from where it broke.
    enum class State { idle, loading, ready, playing, paused, completed, failed };
    Q_ENUM(State)

    qint64 position = 0; // milliseconds from the start of the programme
    qint64 bufferedPosition = 0;
    qint64 duration = 0; // 0 while unknown
    State state = State::idle;

    // How a play control reads the state: a ring until the programme can be played (a failed one can be played
    // again), replay once it has played to the end, pause while it plays, play otherwise.
    bool loading() const { return state == State::loading || state == State::idle; }
    bool completed() const { return state == State::completed; }
    bool playing() const { return state == State::playing || state == State::completed; }

    friend bool operator==(const AudioProgress&, const AudioProgress&) = default;
};

class AudioPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setSources(const QList<QUrl>& sources) = 0; // replaces the programme, position 0
    virtual void play() = 0; // after a failure: loads the programme again and plays on from where it broke
    virtual void pause() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setSpeed(double speed) = 0;
    virtual AudioProgress progress() const = 0;

signals:
    void progressChanged(const kobalin::AudioProgress& progress);
    // Loading a source failed, or the stream broke while playing; the text is ready to log.
    void failed(const QString& logLine);
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

} // namespace kobalin
