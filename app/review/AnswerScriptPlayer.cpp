/*
 * Drives the review clip's player and keeps it apart from the test's programme. componentComplete
 * hands the engine's registry to create(). create() checks the links, builds the player and
 * connects its progress and failure signals, then starts load(). load() waits for the audio
 * session to be set up for speech before giving the player its sources. Every start of the clip
 * goes through pauseProgramme first. closeReview releases the player and, guarded by m_closed,
 * resumes the programme once.
 */
#include "review/AnswerScriptPlayer.h"

#include "core/Log.h"
#include "core/MediaLink.h"
#include "platform/AudioSession.h"
#include "platform/PluginRegistry.h"

#include <QQmlEngine>

#include <cmath>

namespace kobalin {

AnswerScriptPlayer::AnswerScriptPlayer(QObject* parent) : AudioControls(parent) {}

AnswerScriptPlayer::~AnswerScriptPlayer() {
    release();
}

void AnswerScriptPlayer::setProgramme(AudioPlayer* programme) {
    if (m_programme == programme)
        return;
    m_programme = programme;
    emit programmeChanged();
}

void AnswerScriptPlayer::setPlaylist(const QStringList& links) {
    if (m_playlist == links)
        return;
    m_playlist = links;
    emit playlistChanged();
}

void AnswerScriptPlayer::componentComplete() {
    create(PluginRegistry::of(qmlEngine(this)));
}

void AnswerScriptPlayer::create(PluginRegistry* registry) {
    if (m_playlist.isEmpty())
        return; // a question without a clip: nothing to play, only the programme to hand back on closing
    const auto sources = mediaPlaylist(m_playlist);
    // A refused link leaves m_player null, so every control below returns early.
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
    connect(m_player.get(), &AudioPlayer::progressChanged, this, &AnswerScriptPlayer::onProgress);
    connect(m_player.get(), &AudioPlayer::failed, this, [](const QString& line) { logLine(line); });
    // The task is not awaited. With no audio session the sources are set at once; otherwise create
    // returns while the session is being configured.
    load(registry, *sources);
}

QCoro::Task<> AnswerScriptPlayer::load(PluginRegistry* registry, QList<QUrl> sources) {
    // Both the object and m_player may be gone after the co_await, so they are checked once it
    // resumes.
    const QPointer<AnswerScriptPlayer> self(this);
    if (auto* session = registry->find<AudioSession>())
        co_await session->configureForSpeech();
    if (!self || !m_player) // the review may have closed meanwhile
        co_return;
    m_player->setSources(sources);
}

void AnswerScriptPlayer::onProgress(const AudioProgress& progress) {
    m_progress = progress;
    emit progressChanged();
}

void AnswerScriptPlayer::pauseProgramme() {
    if (m_programmeStarted && m_programme)
        m_programme->pause();
}

void AnswerScriptPlayer::play() {
    if (!m_player)
        return;
    pauseProgramme();
    m_player->play();
}

void AnswerScriptPlayer::replay() {
    if (!m_player)
        return;
    pauseProgramme();
    // Seeking to 0 first restarts a clip that had reached its end.
    m_player->seek(0);
    m_player->play();
}

void AnswerScriptPlayer::playOrPause() {
    // Taps while the clip is loading are dropped.
    if (!m_player || loading())
        return;
    if (completed())
        replay();
    else if (playing())
        m_player->pause();
    else
        play();
}

void AnswerScriptPlayer::seekTo(double milliseconds) {
    // llround rounds halves away from zero: 1234.5 becomes 1235.
    if (m_player)
        m_player->seek(std::llround(milliseconds));
}

void AnswerScriptPlayer::openSpeedPicker() {
    if (m_player)
        m_player->pause();
}

void AnswerScriptPlayer::chooseSpeed(int index) {
    // When setSpeedIndex refuses the index, the speed stays as it is and the clip stays paused.
    if (!setSpeedIndex(index) || !m_player)
        return;
    m_player->setSpeed(speeds().at(index));
    // Goes through play() so the programme is paused again before the clip resumes.
    play();
}

void AnswerScriptPlayer::closeReview() {
    if (m_closed)
        return;
    m_closed = true;
    release();
    // Only a programme that had been started resumes; one never begun stays silent.
    if (m_programmeStarted && m_programme)
        m_programme->play();
}

void AnswerScriptPlayer::release() {
    m_player.reset();
}

} // namespace kobalin
