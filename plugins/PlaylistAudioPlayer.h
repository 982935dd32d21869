// Plays a list of network links as one programme on QMediaPlayer + QAudioOutput.
//
// The programme's duration is known once every clip has been probed (a second, muted QMediaPlayer reads the
// durations while the first clip loads). Until then the state is `loading`, a seek is remembered and reported
// as the position, and play() is remembered; both are carried out when the programme is ready. Clips follow
// one another by themselves; the last one's end is `completed`. Loading never starts inside setSources():
// it begins on the next turn of the event loop, so a caller that connects after setSources() misses nothing.
// A clip that fails to load or breaks while playing stops the programme in the `failed` state at the position
// reached; play() then loads it again and goes on from there.
//
// On a machine without an audio output device the media backend cannot render (Qt 6.4's FFmpeg backend even
// crashes when given an output without a device, and its clock stands still without one). There the clips are
// still loaded, so links are checked and durations known, and the programme plays silently on a clock of our
// own: position, seeks, speed and the run to the end behave as with sound.
#pragma once

#include "AudioProgramme.h"
#include "platform/AudioPlayer.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>

#include <optional>

namespace kobalin {

class PlaylistAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    static constexpr double minimumSpeed = 0.5;
    static constexpr double maximumSpeed = 2.0;

    explicit PlaylistAudioPlayer(QObject* parent = nullptr);
    ~PlaylistAudioPlayer() override;

    void setSources(const QList<QUrl>& sources) override;
    // From ready, paused or completed (which starts again at 0); while loading, playback starts once ready;
    // after a failure the programme loads again and plays on from where it broke.
    void play() override;
    void pause() override;
    // Clamped to the programme once its duration is known.
    void seek(qint64 positionMs) override;
    // Clamped to minimumSpeed … maximumSpeed.
    void setSpeed(double speed) override;
    AudioProgress progress() const override;

    double speed() const { return m_speed; }
    // True when there is no output device and the programme runs on the silent clock.
    bool isSilent() const { return m_silent; }

private:
    using State = AudioProgress::State;

    // Runs `step` on the next turn of the event loop unless setSources() or a failure came first.
    template <class Step> void later(Step step);

    // Loading and probing.
    void startLoading();
    void loadClip(qsizetype clip, qint64 offset);
    void probeNextClip();
    void onPlayerStatus(QMediaPlayer::MediaStatus status);
    void onProberStatus(QMediaPlayer::MediaStatus status);
    void fail(const char* prefix, const QString& cause, const QUrl& source);

    // Programme decisions.
    void settle();
    void goTo(qint64 positionMs);
    void onClipEnded();
    void setState(State state) { m_state = state; }
    void report();
    qint64 position() const;

    // The playhead within the loaded clip: the backend's, or the silent clock.
    void useOutputDevice();
    qint64 clipPosition() const;
    void setClipPosition(qint64 offset);
    void runClip();
    void holdClip();
    void silentTick();

    QMediaDevices m_devices;
    QMediaPlayer m_player;
    QAudioOutput m_output;
    QMediaPlayer m_prober;
    QTimer m_startTimer;

    bool m_silent = false;
    QTimer m_silentTimer;
    QElapsedTimer m_silentSince; // valid while the silent clock runs
    double m_silentOffset = 0;   // milliseconds into the loaded clip

    quint64 m_generation = 0; // bumped by setSources() and by failures; stale deferred steps see it
    QList<QUrl> m_sources;
    AudioProgramme m_programme;
    qsizetype m_clip = -1;               // clip in m_player
    bool m_clipLoaded = false;           // m_player has loaded m_clip
    qint64 m_clipOffset = 0;             // where to start in m_clip once it has loaded
    qsizetype m_probing = -1;            // clip in m_prober
    std::optional<qint64> m_pendingSeek; // programme position to reach once the durations are known
    qint64 m_playedUpTo = 0;             // while playing on, the position never goes back (the backend's jitters)
    qint64 m_failedAt = 0;               // the position at which the programme failed
    bool m_wantPlay = false;
    bool m_paused = false;
    double m_speed = 1.0;
    State m_state = State::idle;
    AudioProgress m_reported;
};

} // namespace kobalin
