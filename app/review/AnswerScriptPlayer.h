// The audio of an answer review: the question's own audio clip, with a seek bar, play, pause, replay and a
// choice of speeds, and the hand-back of the test's programme. The clip never plays together with the programme:
// every start of the clip first pauses the programme once the programme has been started, and closing the review
// plays the programme on, whether or not the question has a clip of its own.
//
// The clip's player is created from the audio player plug-in when the object is complete (the platform's audio
// output is set up for speech first), only when there is a clip; it does not start by itself and is released
// when the review closes or the object goes away. A clip that fails to load or breaks is logged; the play control then
// offers play again, which loads it anew.
#pragma once

#include "platform/AudioControls.h"
#include "platform/AudioPlayer.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqml.h>

#include <memory>

namespace kobalin {

class PluginRegistry;

class AnswerScriptPlayer : public kobalin::AudioControls, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The clip's links, played one after another as one source.
    Q_PROPERTY(QStringList playlist READ playlist WRITE setPlaylist NOTIFY playlistChanged)
    // The test's programme and whether it has been started (the attempt store's mainSoundPlayer and
    // mainSoundStarted); no programme when the review was opened outside a Listening test.
    Q_PROPERTY(kobalin::AudioPlayer* programme READ programme WRITE setProgramme NOTIFY programmeChanged)
    Q_PROPERTY(bool programmeStarted MEMBER m_programmeStarted NOTIFY programmeChanged)

public:
    explicit AnswerScriptPlayer(QObject* parent = nullptr);
    ~AnswerScriptPlayer() override;

    // Creates the player from the registry's audio player plug-in and sets the playlist as its source (QML does
    // this on completion; tests call it with their own registry). An empty playlist creates nothing. Links other
    // than http and https are refused: no player is created and the controls show the clip as failed.
    void create(PluginRegistry* registry);

    AudioPlayer* programme() const { return m_programme; }
    void setProgramme(AudioPlayer* programme);
    QStringList playlist() const { return m_playlist; }
    void setPlaylist(const QStringList& links);

    // The play control and Space: nothing while loading; replays a clip played to the end, pauses a playing
    // one and plays otherwise (a clip that failed loads again).
    Q_INVOKABLE void playOrPause();
    // Seeks to a released seek-bar value, rounded to whole milliseconds.
    Q_INVOKABLE void seekTo(double milliseconds);
    // The speed picker: opening it pauses the clip; confirming plays it at the chosen speed; dismissing it
    // changes nothing and leaves the clip paused.
    Q_INVOKABLE void openSpeedPicker();
    Q_INVOKABLE void chooseSpeed(int index);
    // Closing the review: the player is released and a started programme plays on. Once only.
    Q_INVOKABLE void closeReview();
    Q_INVOKABLE void release();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void playlistChanged();
    void programmeChanged();

private:
    QCoro::Task<> load(PluginRegistry* registry, QList<QUrl> sources);
    void onProgress(const AudioProgress& progress);
    // Every start of the clip: the programme pauses first when it has been started.
    void pauseProgramme();
    void play();
    void replay();

    QStringList m_playlist;
    QPointer<AudioPlayer> m_programme;
    bool m_programmeStarted = false;
    std::unique_ptr<AudioPlayer> m_player;
    bool m_closed = false;
};

// Makes the audio player interface known to QML, so that a view can hand the test's programme over.
struct AudioPlayerForeign {
    Q_GADGET
    QML_FOREIGN(kobalin::AudioPlayer)
    QML_ANONYMOUS
};

} // namespace kobalin
