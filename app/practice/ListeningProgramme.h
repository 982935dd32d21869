// The audio programme of the Listening bar: links played one after another as one source, started only through
// the start dialog, with pause, seek, replay and a choice of speeds. The play position goes to its attempt so that
// an unfinished test resumes where it was; a resumed attempt jumps to the stored position once loaded.
#pragma once

#include "platform/AudioControls.h"
#include "platform/AudioPlayer.h"
#include "practice/Attempt.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kobalin {

class PluginRegistry;

class ListeningProgramme : public kobalin::AudioControls, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The attempt the programme plays for: it holds the player, whether it started and the play position.
    Q_PROPERTY(kobalin::Attempt* attempt READ attempt WRITE setAttempt NOTIFY attemptChanged)
    // Where a resumed attempt starts playing: the play position its resume record kept ("0:12:05.340000").
    Q_PROPERTY(QString resumePosition READ resumePosition WRITE setResumePosition NOTIFY resumePositionChanged)
    Q_PROPERTY(QStringList links READ links WRITE setLinks NOTIFY linksChanged)
    Q_PROPERTY(bool firstPlay READ firstPlay NOTIFY firstPlayChanged)

public:
    explicit ListeningProgramme(QObject* parent = nullptr);
    ~ListeningProgramme() override;

    // Creates the player from the registry's audio player plug-in and starts loading (QML does this on
    // completion; tests call it with their own registry). Links other than http and https are refused: no player
    // is created and the controls show the programme as failed.
    void create(PluginRegistry* registry);

    Attempt* attempt() const { return m_attempt; }
    void setAttempt(Attempt* attempt);
    QString resumePosition() const { return m_resumePosition; }
    void setResumePosition(const QString& position);
    QStringList links() const { return m_links; }
    void setLinks(const QStringList& links);
    bool firstPlay() const { return m_firstPlay; }

    // The play button and Space: nothing while loading or without a player; pauses while playing, replays a completed
    // programme, asks for the start dialog (startRequested) before the first play, and plays otherwise (a programme
    // that failed loads again).
    Q_INVOKABLE void playOrPause();
    // The start dialog's "เริ่มทำข้อสอบ": plays at the chosen speed.
    Q_INVOKABLE void startFromDialog();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void replay();
    // Seeks to a released seek-bar value, rounded to whole milliseconds.
    Q_INVOKABLE void seekTo(double milliseconds);
    // The speed picker: opening it pauses; closing it plays again unless the programme was never started.
    Q_INVOKABLE void openSpeedPicker();
    Q_INVOKABLE void chooseSpeed(int index);
    Q_INVOKABLE void cancelSpeedPicker();
    // Submitting: back to the start, paused.
    Q_INVOKABLE void rewindForSubmit();
    // Closing the screen: the player is released.
    Q_INVOKABLE void release();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void attemptChanged();
    void resumePositionChanged();
    void linksChanged();
    void firstPlayChanged();
    // The programme was never started: the start dialog must be shown.
    void startRequested();

private:
    QCoro::Task<> load(PluginRegistry* registry, QList<QUrl> sources);
    void onProgress(const AudioProgress& progress);

    QPointer<Attempt> m_attempt;
    QString m_resumePosition;
    QStringList m_links;
    std::unique_ptr<AudioPlayer> m_player;
    bool m_firstPlay = true;
    bool m_resumeSeekPending = false;
};

} // namespace kobalin
