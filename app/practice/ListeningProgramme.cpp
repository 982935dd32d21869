/*
 * Drives the audio player of a Listening test. On QML completion it builds a player from the
 * plug-in registry, prepares the audio session for speech, then gives the links to the player.
 * Each progress report updates the attempt's position, and on a resumed attempt the first end of
 * loading triggers one seek to the stored position. The first play goes through the start dialog.
 * The attempt shares the player pointer, and release clears it there before the player is
 * destroyed.
 */
#include "practice/ListeningProgramme.h"

#include "core/Log.h"
#include "core/MediaLink.h"
#include "platform/AudioSession.h"
#include "platform/PluginRegistry.h"
#include "practice/TestCache.h"

#include <QQmlEngine>

#include <cmath>

namespace kobalin {

ListeningProgramme::ListeningProgramme(QObject* parent) : AudioControls(parent) {}

ListeningProgramme::~ListeningProgramme() {
    release();
}

void ListeningProgramme::setAttempt(Attempt* attempt) {
    if (m_attempt == attempt)
        return;
    m_attempt = attempt;
    emit attemptChanged();
}

void ListeningProgramme::setResumePosition(const QString& position) {
    if (m_resumePosition == position)
        return;
    m_resumePosition = position;
    emit resumePositionChanged();
}

void ListeningProgramme::setLinks(const QStringList& links) {
    if (m_links == links)
        return;
    m_links = links;
    emit linksChanged();
}

void ListeningProgramme::componentComplete() {
    create(PluginRegistry::of(qmlEngine(this)));
}

void ListeningProgramme::create(PluginRegistry* registry) {
    const auto sources = mediaPlaylist(m_links);
    // Links refused by mediaPlaylist leave m_player empty, so every control afterwards returns
    // early.
    if (!sources) {
        showUnplayable();
        return;
    }
    auto* factory = registry ? registry->find<AudioPlayerFactory>() : nullptr;
    if (!factory) {
        logLine(QLatin1String(logprefix::audioSource) + QStringLiteral("no audio player is available"));
        return;
    }
    m_player = factory->createPlayer();
    connect(m_player.get(), &AudioPlayer::progressChanged, this, &ListeningProgramme::onProgress);
    // Playback errors are only logged; the questions stay answerable.
    connect(m_player.get(), &AudioPlayer::failed, this, [](const QString& line) { logLine(line); });
    // The attempt gets the player before loading starts, and its main sound stays marked as not
    // started until the start dialog is confirmed.
    if (m_attempt) {
        m_attempt->setMainSoundPlayer(m_player.get());
        m_attempt->setMainSoundStarted(false);
    }
    load(registry, *sources);
}

QCoro::Task<> ListeningProgramme::load(PluginRegistry* registry, QList<QUrl> sources) {
    // The coroutine may resume after this object is deleted, so the guarded pointer is checked
    // before any member is touched.
    const QPointer<ListeningProgramme> self(this);
    if (auto* session = registry->find<AudioSession>())
        co_await session->configureForSpeech();
    if (!self || !m_player) // the bar may have closed meanwhile
        co_return;
    // This is read only after the session await, so an attempt set in the meantime still counts.
    m_resumeSeekPending = m_attempt && m_attempt->isResuming();
    m_player->setSources(sources);
}

void ListeningProgramme::onProgress(const AudioProgress& progress) {
    // loading() is read before and after the new progress is stored, so the resume seek fires only
    // on the loading-to-loaded edge, and clearing m_resumeSeekPending makes it happen once.
    const bool wasLoading = loading();
    m_progress = progress;
    if (m_attempt)
        m_attempt->setAudioPosition(progress.position);
    if (wasLoading && !loading() && m_resumeSeekPending) {
        // A resumed test starts where the learner left it, once the programme has loaded.
        m_resumeSeekPending = false;
        const QString& stored = m_resumePosition;
        if (const auto position = audioPositionFromText(stored))
            m_player->seek(*position);
        else
            logLine(QLatin1String(logprefix::audioSource) +
                    QStringLiteral("unreadable stored position \"%1\"").arg(stored));
    }
    emit progressChanged();
}

void ListeningProgramme::playOrPause() {
    if (!m_player || loading())
        return;
    if (completed())
        replay();
    else if (playing())
        pause();
    else if (m_firstPlay)
        emit startRequested();
    else
        play();
}

void ListeningProgramme::startFromDialog() {
    m_firstPlay = false;
    // With m_firstPlay cleared, later presses of playOrPause play directly and cancelSpeedPicker
    // resumes play.
    emit firstPlayChanged();
    play();
    // A speed picked before the first play is applied now.
    if (m_player)
        m_player->setSpeed(speeds().at(speedIndex()));
    if (m_attempt)
        m_attempt->setMainSoundStarted(true);
}

void ListeningProgramme::play() {
    if (m_player)
        m_player->play();
}

void ListeningProgramme::pause() {
    if (m_player)
        m_player->pause();
}

void ListeningProgramme::replay() {
    if (!m_player)
        return;
    m_player->seek(0);
    m_player->play();
}

void ListeningProgramme::seekTo(double milliseconds) {
    if (m_player)
        m_player->seek(std::llround(milliseconds));
}

void ListeningProgramme::openSpeedPicker() {
    pause();
}

void ListeningProgramme::chooseSpeed(int index) {
    // An index refused by setSpeedIndex leaves both the speed and the play state unchanged.
    if (!setSpeedIndex(index))
        return;
    if (m_player)
        m_player->setSpeed(speeds().at(index));
    cancelSpeedPicker();
}

void ListeningProgramme::cancelSpeedPicker() {
    if (!m_firstPlay)
        play();
}

void ListeningProgramme::rewindForSubmit() {
    if (!m_player)
        return;
    m_player->seek(0);
    m_player->pause();
}

void ListeningProgramme::release() {
    if (!m_player)
        return;
    // The attempt's pointer is cleared only while it still refers to this player, so a player set
    // there by something else stays.
    if (m_attempt && m_attempt->mainSoundPlayer() == m_player.get())
        m_attempt->setMainSoundPlayer(nullptr);
    m_player.reset();
}

} // namespace kobalin
