/*
 * Plays a programme of clips with two QMediaPlayers: m_player loads and plays the current clip,
 * m_prober reads the durations of clip 1 onward one at a time, and AudioProgramme maps programme
 * positions to clips and offsets. Requests made before the programme is ready are stored in
 * m_pendingSeek, m_wantPlay and m_paused, and settle() carries them out once the clip has loaded
 * and every duration is known. later() defers steps and drops any step that setSources() or fail()
 * made stale by bumping m_generation. Without an output device, an elapsed timer scaled by the
 * speed stands in for the backend's playhead.
 */
#include "PlaylistAudioPlayer.h"

#include "core/Log.h"

#include <QAudioDevice>
#include <QMediaTimeRange>

#include <algorithm>
#include <cmath>

namespace kobalin {

namespace {
// The silent clock ticks every 50 ms, so progress and the end of a clip are noticed within that
// interval.
constexpr int silentTickMs = 50;
}

PlaylistAudioPlayer::PlaylistAudioPlayer(QObject* parent) : AudioPlayer(parent) {
    m_silentTimer.setInterval(silentTickMs);
    connect(&m_silentTimer, &QTimer::timeout, this, &PlaylistAudioPlayer::silentTick);
    useOutputDevice();
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, &PlaylistAudioPlayer::useOutputDevice);

    // A zero-interval single shot moves startLoading() to the next event-loop turn; setSources()
    // stops it first, so a second call restarts it instead of loading twice.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(0);
    connect(&m_startTimer, &QTimer::timeout, this, &PlaylistAudioPlayer::startLoading);

    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &PlaylistAudioPlayer::onPlayerStatus);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        // m_clipLoaded tells a source that never loaded (audioSource) apart from a stream that
        // broke while playing (audioStream).
        if (error != QMediaPlayer::NoError && m_clip >= 0)
            fail(m_clipLoaded ? logprefix::audioStream : logprefix::audioSource, text, m_sources.value(m_clip));
    });
    connect(&m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        // Only the wanted clip counts: after a switch, the backend may still report the duration
        // of a source that is no longer m_clip.
        if (m_clip >= 0 && duration > 0 && m_player.source() == m_sources.value(m_clip)) {
            m_programme.setClipDuration(m_clip, duration);
            settle();
            report();
        }
    });
    connect(&m_player, &QMediaPlayer::positionChanged, this, &PlaylistAudioPlayer::report);
    connect(&m_player, &QMediaPlayer::bufferProgressChanged, this, &PlaylistAudioPlayer::report);

    connect(&m_prober, &QMediaPlayer::mediaStatusChanged, this, &PlaylistAudioPlayer::onProberStatus);
    connect(&m_prober, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        // Clip 0 is never probed, and -1 means probing has finished or stopped, so only values
        // above 0 are live.
        if (error != QMediaPlayer::NoError && m_probing > 0)
            fail(logprefix::audioSource, text, m_sources.value(m_probing));
    });
}

PlaylistAudioPlayer::~PlaylistAudioPlayer() {
    // The player signals are disconnected before stop(), so the status and error signals that
    // stopping may raise do not reach an object being destroyed.
    m_player.disconnect(this);
    m_prober.disconnect(this);
    m_player.stop();
    m_prober.stop();
}

template <class Step> void PlaylistAudioPlayer::later(Step step) {
    QMetaObject::invokeMethod(
        this,
        [this, generation = m_generation, step] {
            if (generation == m_generation)
                step();
        },
        Qt::QueuedConnection);
}

// ---- Loading and probing

void PlaylistAudioPlayer::setSources(const QList<QUrl>& sources) {
    // The old playhead is stopped before the sources and the programme it reads are replaced.
    holdClip();
    ++m_generation;
    m_startTimer.stop();
    m_player.stop();
    m_prober.stop();
    m_sources = sources;
    m_programme.reset(sources.size());
    m_clip = -1;
    m_clipLoaded = false;
    m_clipOffset = 0;
    m_silentOffset = 0;
    m_probing = 0;
    m_pendingSeek.reset();
    m_playedUpTo = 0;
    m_failedAt = 0;
    m_wantPlay = false;
    m_paused = false;
    // An empty list stays idle and schedules nothing, and play() and seek() then return at once.
    setState(sources.isEmpty() ? State::idle : State::loading);
    report();
    if (!sources.isEmpty())
        m_startTimer.start();
}

void PlaylistAudioPlayer::startLoading() {
    // m_probing is 0 here, so probing starts at clip 1 while m_player takes clip 0.
    loadClip(0, 0);
    probeNextClip();
}

// The player loads the clip that is to be heard; clip 0's duration comes from it. The prober reads the
// durations of the others, one after the other.
void PlaylistAudioPlayer::loadClip(qsizetype clip, qint64 offset) {
    holdClip();
    // Clearing m_playedUpTo keeps the floor in position() from holding the playhead at the
    // previous clip's place.
    m_playedUpTo = 0;
    m_clip = clip;
    m_clipLoaded = false;
    m_clipOffset = offset;
    later([this, clip] {
        // The step is skipped if another clip was chosen before it ran, or if this clip has
        // already loaded.
        if (m_clip != clip || m_clipLoaded)
            return;
        const QUrl source = m_sources.value(clip);
        if (m_player.source() == source)
            m_player.setSource(QUrl()); // setting the same source again would not reload it
        m_player.setSource(source);
    });
}

void PlaylistAudioPlayer::probeNextClip() {
    const qsizetype next = m_probing + 1;
    // Past the last source, m_probing becomes -1; settle() and report() run here because the last
    // duration may just have arrived.
    if (next >= m_sources.size()) {
        m_probing = -1;
        later([this] { m_prober.setSource(QUrl()); });
        settle();
        report();
        return;
    }
    m_probing = next;
    later([this, next] {
        if (m_probing == next)
            m_prober.setSource(m_sources.value(next));
    });
}

void PlaylistAudioPlayer::onProberStatus(QMediaPlayer::MediaStatus status) {
    // Statuses for any source other than the clip being probed are ignored, such as late signals
    // after setSources() has moved on.
    if (m_probing <= 0 || m_prober.source() != m_sources.value(m_probing))
        return;
    if (status == QMediaPlayer::InvalidMedia) {
        fail(logprefix::audioSource, m_prober.errorString(), m_sources.value(m_probing));
        return;
    }
    if (status != QMediaPlayer::LoadedMedia)
        return;
    m_programme.setClipDuration(m_probing, m_prober.duration());
    probeNextClip();
}

void PlaylistAudioPlayer::onPlayerStatus(QMediaPlayer::MediaStatus status) {
    if (m_clip < 0 || m_player.source() != m_sources.value(m_clip))
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        // A repeated LoadedMedia for the same clip must not apply the start offset again and pull
        // the playhead back.
        if (m_clipLoaded)
            return;
        m_clipLoaded = true;
        // A duration of 0 or less is not known yet; the durationChanged handler fills it in later.
        if (m_player.duration() > 0)
            m_programme.setClipDuration(m_clip, m_player.duration());
        m_player.setPlaybackRate(m_speed);
        setClipPosition(m_clipOffset);
        settle();
        report();
        return;
    case QMediaPlayer::EndOfMedia:
        // In silent mode the backend's end is ignored and silentTick() ends the clip by its own
        // clock; the captured clip drops the step if another clip was loaded first.
        if (m_clipLoaded && !m_silent)
            later([this, clip = m_clip] {
                if (m_clip == clip)
                    onClipEnded();
            });
        return;
    case QMediaPlayer::InvalidMedia:
        fail(m_clipLoaded ? logprefix::audioStream : logprefix::audioSource, m_player.errorString(),
             m_sources.value(m_clip));
        return;
    default:
        report();
        return;
    }
}

void PlaylistAudioPlayer::fail(const char* prefix, const QString& cause, const QUrl& source) {
    const QString line = QLatin1String(prefix) + (cause.isEmpty() ? QStringLiteral("unknown error") : cause) +
                         QStringLiteral(" (") + source.toDisplayString() + QLatin1Char(')');
    // The position is taken before anything is reset, because position() reads the clip state that
    // is about to be cleared; play() resumes from this value.
    m_failedAt = position();
    holdClip();
    // This drops every deferred step of the broken programme; m_sources stays, so play() can load
    // it again.
    ++m_generation;
    m_startTimer.stop();
    m_clip = -1;
    m_clipLoaded = false;
    m_probing = -1;
    m_pendingSeek.reset();
    m_wantPlay = false;
    m_paused = false;
    m_player.stop();
    m_prober.stop();
    setState(State::failed);
    report();
    emit failed(line);
}

// ---- Programme decisions

// Carries out what was asked while the programme was not ready: the remembered seek, then play.
void PlaylistAudioPlayer::settle() {
    // Nothing is decided until the current clip has loaded and every duration is known, because a
    // seek needs the whole programme to locate its position.
    if (m_clip < 0 || !m_clipLoaded || !m_programme.durationsKnown())
        return;
    if (m_pendingSeek) {
        const qint64 target = *m_pendingSeek;
        m_pendingSeek.reset();
        goTo(target);
        if (!m_clipLoaded)
            return; // another clip is loading; settle runs again when it has
    }
    if (m_wantPlay) {
        runClip();
        setState(State::playing);
    } else if (m_state == State::loading) {
        setState(m_paused ? State::paused : State::ready);
    }
}

void PlaylistAudioPlayer::goTo(qint64 positionMs) {
    const AudioProgramme::Place place = m_programme.locate(positionMs);
    // A position in another clip loads that clip with the offset as its start; a clip still
    // loading only gets a new start offset; otherwise the playhead moves and keeps running if
    // playback is wanted.
    if (place.clip != m_clip) {
        loadClip(place.clip, place.offset);
        return;
    }
    if (!m_clipLoaded) {
        m_clipOffset = place.offset;
        return;
    }
    setClipPosition(place.offset);
    if (m_wantPlay)
        runClip();
}

void PlaylistAudioPlayer::onClipEnded() {
    // Any clip but the last hands over to the next one at offset 0; m_wantPlay stays set, so
    // settle() resumes playback once it has loaded.
    if (m_clip + 1 < m_sources.size()) {
        loadClip(m_clip + 1, 0); // settle() plays it on when loaded
        return;
    }
    holdClip();
    // The silent offset becomes the last clip's length (total minus that clip's start), so the
    // silent clock reads the clip's end.
    m_silentOffset = static_cast<double>(m_programme.totalDuration() - m_programme.clipStart(m_clip));
    m_wantPlay = false;
    m_paused = false;
    setState(State::completed);
    report();
}

void PlaylistAudioPlayer::play() {
    if (m_state == State::idle)
        return;
    if (m_state == State::failed) {
        // Load the programme again; settle() goes on from where it broke once it is ready.
        const qint64 resumeAt = m_failedAt;
        setSources(QList<QUrl>(m_sources));
        if (resumeAt > 0)
            m_pendingSeek = resumeAt;
        m_wantPlay = true;
        report();
        return;
    }
    m_wantPlay = true;
    m_paused = false;
    switch (m_state) {
    case State::loading:
        return; // settle() starts playback
    case State::completed:
        setState(State::playing);
        // From completed, playback starts over at 0: goTo loads clip 0 if another clip was last,
        // and settle() plays it once loaded.
        goTo(0);
        break;
    default:
        setState(State::playing);
        // If the clip has not loaded yet after a clip switch, settle() starts it once it has,
        // because m_wantPlay is set.
        if (m_clipLoaded)
            runClip();
        break;
    }
    report();
}

void PlaylistAudioPlayer::pause() {
    m_wantPlay = false;
    // While loading, only m_paused is set, so settle() ends loading in paused instead of ready.
    if (m_state == State::loading) {
        m_paused = true;
    } else if (m_state == State::playing) {
        m_paused = true;
        holdClip();
        setState(State::paused);
    }
    report();
}

void PlaylistAudioPlayer::seek(qint64 positionMs) {
    if (m_state == State::idle)
        return;
    if (m_state == State::failed) {
        // A failed programme keeps the target as its resume point, and position() reports it.
        m_failedAt = std::max<qint64>(positionMs, 0); // where play() will go on from
        report();
        return;
    }
    // Until every duration is known a position cannot be located, so negative targets are raised
    // to 0 and the target waits for settle().
    if (m_state == State::loading || !m_programme.durationsKnown()) {
        m_pendingSeek = std::max<qint64>(positionMs, 0);
        report();
        return;
    }
    // A seek away from the end leaves completed for ready, and nothing plays until play().
    if (m_state == State::completed)
        setState(State::ready);
    goTo(positionMs);
    report();
}

void PlaylistAudioPlayer::setSpeed(double speed) {
    silentTick(); // time played so far counts at the old speed
    // NaN or infinite speeds fall back to 1.0; for example, 3.0 becomes 2.0 and 0.1 becomes 0.5.
    m_speed = std::isfinite(speed) ? std::clamp(speed, minimumSpeed, maximumSpeed) : 1.0;
    m_player.setPlaybackRate(m_speed);
}

qint64 PlaylistAudioPlayer::position() const {
    if (m_state == State::idle)
        return 0;
    if (m_state == State::completed)
        return m_programme.totalDuration();
    if (m_state == State::failed)
        return m_failedAt;
    if (m_pendingSeek)
        return m_programme.durationsKnown() ? std::min(*m_pendingSeek, m_programme.totalDuration()) : *m_pendingSeek;
    if (m_clip < 0)
        return 0;
    const qint64 raw = m_programme.clipStart(m_clip) + (m_clipLoaded ? clipPosition() : m_clipOffset);
    // While playing, the position does not drop below the last reported one, which hides backward
    // jitter; loadClip and setClipPosition reset m_playedUpTo, so real seeks still move back.
    return m_state == State::playing ? std::max(raw, m_playedUpTo) : raw;
}

AudioProgress PlaylistAudioPlayer::progress() const {
    AudioProgress progress;
    progress.state = m_state;
    progress.duration = m_programme.totalDuration();
    progress.position = position();
    progress.bufferedPosition = progress.position;
    if (m_clipLoaded && m_clip >= 0 && !m_silent) {
        const qint64 start = m_programme.clipStart(m_clip);
        const qint64 clipEnd = m_programme.clipStart(m_clip + 1);
        // The backend's buffered range is relative to the clip, so it is shifted by the clip's
        // start and capped at the clip's end, and the result is kept at or above the position.
        const qint64 buffered = start + m_player.bufferedTimeRange().latestTime();
        progress.bufferedPosition = std::max(progress.position, std::min(buffered, clipEnd));
    }
    return progress;
}

void PlaylistAudioPlayer::report() {
    const AudioProgress current = progress();
    // Progress equal to the last report is not emitted again, so every signal handler can call
    // report() freely.
    if (current == m_reported)
        return;
    m_reported = current;
    if (m_state == State::playing)
        m_playedUpTo = current.position;
    emit progressChanged(current);
}

// ---- The playhead

// The backend gets an output only while the machine has an output device; without one the silent clock runs.
void PlaylistAudioPlayer::useOutputDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Whether the playhead was running, and where it stood, are read in the old mode, before
    // m_silent switches which clock is consulted.
    const bool wasRunning =
        m_silent ? m_silentTimer.isActive() : m_player.playbackState() == QMediaPlayer::PlayingState;
    const qint64 offset = m_clipLoaded ? clipPosition() : 0;
    holdClip();
    m_silent = device.isNull();
    if (m_silent) {
        m_player.setAudioOutput(nullptr);
    } else {
        m_output.setDevice(device);
        m_player.setAudioOutput(&m_output);
    }
    if (m_clipLoaded) {
        // The offset carries across modes: losing the device at 12 000 ms into a clip continues
        // the silent clock from 12 000 ms, and it runs on if it was running.
        setClipPosition(offset);
        if (wasRunning)
            runClip();
    }
}

qint64 PlaylistAudioPlayer::clipPosition() const {
    if (!m_silent)
        return m_player.position();
    // The silent position is the offset at the last tick plus the wall time since then, times the
    // speed; 1 000 ms at speed 1.5 adds 1 500, capped at the clip's length.
    double offset = m_silentOffset;
    if (m_silentSince.isValid())
        offset += static_cast<double>(m_silentSince.elapsed()) * m_speed;
    const qint64 clipLength = m_programme.clipStart(m_clip + 1) - m_programme.clipStart(m_clip);
    return std::min(static_cast<qint64>(offset), clipLength);
}

void PlaylistAudioPlayer::setClipPosition(qint64 offset) {
    m_playedUpTo = 0;
    if (!m_silent) {
        m_player.setPosition(offset);
        return;
    }
    m_silentOffset = static_cast<double>(offset);
    // A running clock starts measuring again from the new offset; a stopped clock stays stopped.
    if (m_silentSince.isValid())
        m_silentSince.restart();
}

void PlaylistAudioPlayer::runClip() {
    if (!m_silent) {
        m_player.play();
        return;
    }
    // The measurement starts only if the clock was stopped, so calling runClip() again loses no
    // elapsed time.
    if (!m_silentSince.isValid())
        m_silentSince.start();
    m_silentTimer.start();
}

void PlaylistAudioPlayer::holdClip() {
    if (!m_silent) {
        if (m_player.playbackState() == QMediaPlayer::PlayingState)
            m_player.pause();
        return;
    }
    // The elapsed time is folded into the offset before the clock stops, so none of it is lost.
    silentTick();
    m_silentTimer.stop();
    m_silentSince.invalidate();
}

// Moves the silent clock on by the time since the last tick; at the clip's end the programme moves on.
void PlaylistAudioPlayer::silentTick() {
    if (!m_silent || !m_silentSince.isValid())
        return;
    // restart() returns the time since the last tick and starts measuring again, so each interval
    // is counted once.
    m_silentOffset += static_cast<double>(m_silentSince.restart()) * m_speed;
    const double clipLength = static_cast<double>(m_programme.clipStart(m_clip + 1) - m_programme.clipStart(m_clip));
    // The clip is ended by the clock only once every duration is known; before that the offset
    // keeps growing, and clipPosition() caps what is shown.
    if (m_programme.durationsKnown() && m_silentOffset >= clipLength) {
        m_silentOffset = clipLength;
        m_silentTimer.stop();
        m_silentSince.invalidate();
        // The end is deferred, as the backend's EndOfMedia is, and it is dropped if another clip
        // has been loaded in the meantime.
        later([this, clip = m_clip] {
            if (m_clip == clip)
                onClipEnded();
        });
    }
    report();
}

} // namespace kobalin
