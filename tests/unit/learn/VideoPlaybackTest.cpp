// What the episode's video player decides, on a fake player plug-in: it starts only when asked, never again by
// itself after the end, keeps the display awake only while the video plays, and lets go of the lock when it is
// released or goes.
#include "learn/VideoPlayback.h"
#include "FakePlugins.h"
#include "FakeVideoPlayer.h"
#include "LogCapture.h"

#include <QTest>

using namespace kobalin;

namespace {

using Media = VideoStatus::Media;

const QString episode = QStringLiteral("https://media.example.org/course/ep1.mp4");

// Builds a status in field order: media state, then whether it plays, then whether it failed; the
// last two default to false.
VideoStatus status(Media media, bool playing = false, bool error = false) {
    return VideoStatus{media, playing, error};
}

// A playback on the fakes, with the episode's link set.
struct Run {
    test::FakeVideoPlayerFactory players;
    test::FakeWakeLock lock;
    // Declared after the fakes it points to, so it is built after them and destroyed before them,
    // and can still reach the lock as it goes.
    std::unique_ptr<VideoPlayback> playback = std::make_unique<VideoPlayback>(&players, &lock);

    Run() { playback->setSource(episode); }
    // players.last is the player the factory made for this playback; the constructor's setSource
    // has already reached it.
    test::FakeVideoPlayer& player() { return *players.last; }
    // Counts only exact "play" calls on that player, so "source" and "pause" calls do not add to
    // it.
    int plays() const { return int(players.last->calls.count(QStringLiteral("play"))); }
};

} // namespace

class VideoPlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnlyWhenAsked();
    void playOrPause_data();
    void playOrPause();
    void wakeLockOnlyWhilePlaying_data();
    void wakeLockOnlyWhilePlaying();
    void letsGoWhenClosed_data();
    void letsGoWhenClosed();
};

// Loading and loaded reports change only the state flags: the call list stays at the single source
// call and the lock is untouched until playOrPause asks for play.
void VideoPlaybackTest::startsOnlyWhenAsked() {
    Run run;
    QCOMPARE(run.player().calls, QStringList{"source " + episode});
    run.player().report(status(Media::loading));
    QVERIFY(run.playback->loading());
    run.player().report(status(Media::loaded));
    QVERIFY(run.playback->ready());
    QVERIFY(!run.playback->playing());
    QCOMPARE(run.player().calls, QStringList{"source " + episode});
    QVERIFY(run.lock.changes.isEmpty());

    run.playback->playOrPause();
    QCOMPARE(run.player().calls, (QStringList{"source " + episode, "play"}));
}

void VideoPlaybackTest::playOrPause_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<VideoStatus>("now");
    QTest::addColumn<QString>("call");
    QTest::newRow("still loading: plays once loaded") << episode << status(Media::loading) << "play";
    QTest::newRow("paused") << episode << status(Media::loaded) << "play";
    QTest::newRow("playing") << episode << status(Media::loaded, true) << "pause";
    QTest::newRow("ended: from the start") << episode << status(Media::ended) << "play";
    QTest::newRow("broken") << episode << status(Media::invalid, false, true) << "";
    QTest::newRow("refused link") << "file:///etc/passwd" << status(Media::none) << "";
    QTest::newRow("no link") << "" << status(Media::none) << "";
}

void VideoPlaybackTest::playOrPause() {
    QFETCH(QString, link);
    QFETCH(VideoStatus, now);
    QFETCH(QString, call);
    test::LogCapture log;
    Run run;
    // The second setSource replaces the episode link from the constructor; for the refused file
    // link and the empty link, playOrPause is expected to send nothing.
    run.playback->setSource(link);
    run.player().report(now);
    // Clearing the calls leaves only what playOrPause sends, e.g. "pause" for a loaded status that
    // plays, or "play" for an ended one.
    run.player().calls.clear();
    run.playback->playOrPause();
    QCOMPARE(run.player().calls, call.isEmpty() ? QStringList() : QStringList{call});
}

void VideoPlaybackTest::wakeLockOnlyWhilePlaying_data() {
    QTest::addColumn<QList<VideoStatus>>("reported");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("loaded, never played") << QList{status(Media::loading), status(Media::loaded)} << QStringList();
    QTest::newRow("pause") << QList{status(Media::loaded, true), status(Media::loaded)}
                           << QStringList{"enable", "disable"};
    QTest::newRow("played again") << QList{status(Media::loaded, true), status(Media::loaded),
                                           status(Media::loaded, true)}
                                  << QStringList{"enable", "disable", "enable"};
    QTest::newRow("waits for data while playing")
        << QList{status(Media::loaded, true), status(Media::stalled, true)} << QStringList{"enable"};
    QTest::newRow("to the end") << QList{status(Media::loaded, true), status(Media::ended)}
                                << QStringList{"enable", "disable"};
    QTest::newRow("breaks while playing")
        << QList{status(Media::loaded, true), status(Media::loaded, false, true)} << QStringList{"enable", "disable"};
}

void VideoPlaybackTest::wakeLockOnlyWhilePlaying() {
    QFETCH(QList<VideoStatus>, reported);
    QFETCH(QStringList, changes);
    Run run;
    for (const VideoStatus& now : reported)
        run.player().report(now);
    QCOMPARE(run.lock.changes, changes);
    // The lock follows the playing flag, not the media state: a stall while playing keeps it
    // enabled, as the stalled row's single enable shows.
    QCOMPARE(run.lock.enabled(), run.playback->playing());
    // Nothing starts the video again by itself, after the end either: no loop.
    QCOMPARE(run.plays(), 0);
}

void VideoPlaybackTest::letsGoWhenClosed_data() {
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("released"); // else destroyed
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("released while playing") << true << true << QStringList{"enable", "disable"};
    QTest::newRow("destroyed while playing") << true << false << QStringList{"enable", "disable"};
    QTest::newRow("destroyed while paused") << false << false << QStringList();
}

void VideoPlaybackTest::letsGoWhenClosed() {
    QFETCH(bool, playing);
    QFETCH(bool, released);
    QFETCH(QStringList, changes);
    Run run;
    run.player().report(status(Media::loaded, playing));
    if (released) {
        run.playback->release();
        // mid(1) skips the source call made by the constructor; release then stops the player and
        // sets an empty source, hence the trailing space of the last call.
        QCOMPARE(run.player().calls.mid(1), (QStringList{"stop", "source "}));
        QCOMPARE(run.playback->source(), QString());
        QVERIFY(!run.lock.enabled()); // at once, before the player says it has stopped
    }
    // Resetting destroys the playback while the fakes still live; a released run adds no second
    // disable here, since its expected changes match the destroyed run's.
    run.playback.reset();
    QCOMPARE(run.lock.changes, changes);
    QVERIFY(!run.lock.enabled());
}

QTEST_GUILESS_MAIN(VideoPlaybackTest)
#include "VideoPlaybackTest.moc"
