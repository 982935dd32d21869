// The audio player plays a list of links as one programme on Qt's FFmpeg backend, both with no sound device
// (silent clock) and rendering to a device: combined duration and position, seeks across clips (also before
// the programme is ready), play to the end, speed limits, and load failures reported with their log prefix and
// played again once the link works.
#include "AudioTestFiles.h"
#include "MultimediaAudioSession.h"
#include "PlaylistAudioPlayer.h"

#include <QCoroTask>
#include <QDateTime>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace kobalin;
using kobalin::test::AudioFileServer;
using kobalin::test::writeWav;
using State = AudioProgress::State;

namespace {
// Lengths of the two WAV files written in initTestCase. programmeMs, 2500, is the combined
// duration the player must report.
constexpr int firstClipMs = 1000;
constexpr int secondClipMs = 1500;
constexpr int programmeMs = firstClipMs + secondClipMs;
constexpr qint64 slackMs = 40; // WAV durations and seek landing points are exact to a few milliseconds
// Upper bound for each QTRY wait, large enough for loading over the local server.
constexpr int waitMs = 15000;

// For example, near(2530, 2500) holds, while near(2541, 2500) does not.
bool near(qint64 value, qint64 expected) {
    return std::abs(value - expected) <= slackMs;
}
} // namespace

class TestPlaylistAudioPlayer : public QObject {
    Q_OBJECT
private:
    // Holds first.wav, second.wav and notes.wav. The server serves this same directory, so file
    // rows and network rows play the same bytes.
    QTemporaryDir m_dir;
    std::unique_ptr<AudioFileServer> m_server;

    // The same two clips, either as local file URLs or as URLs from the test server.
    QList<QUrl> programme(bool overNetwork) const {
        if (overNetwork)
            return {m_server->url("first.wav"), m_server->url("second.wav")};
        return {QUrl::fromLocalFile(m_dir.filePath("first.wav")), QUrl::fromLocalFile(m_dir.filePath("second.wav"))};
    }
    // Makes a test function run twice: once with file links and once with network links.
    void addLinkColumn() {
        QTest::addColumn<bool>("overNetwork");
        QTest::newRow("file links") << false;
        QTest::newRow("network links") << true;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeWav(m_dir.filePath("first.wav"), firstClipMs));
        QVERIFY(writeWav(m_dir.filePath("second.wav"), secondClipMs));
        // notes.wav has an audio name but text content; the "not audio" failure row uses it.
        QFile text(m_dir.filePath("notes.wav"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not audio at all\n");
        text.close();
        m_server = std::make_unique<AudioFileServer>(m_dir.path());
        QVERIFY(m_server->listen());
    }

    void runsOnTheExpectedOutput() {
        // KOBALIN_EXPECT_AUDIO_DEVICE: 1 under run-with-null-sink.sh (rendering to a device), 0 with no sound
        // server at all (the silent clock). Either way the behaviour tested below must be the same.
        const QByteArray expectDevice = qgetenv("KOBALIN_EXPECT_AUDIO_DEVICE");
        // Fails when the variable is unset, so a mismatch between the environment and the player's
        // mode cannot pass silently.
        QVERIFY2(expectDevice == "0" || expectDevice == "1", "set KOBALIN_EXPECT_AUDIO_DEVICE to 0 or 1");
        QCOMPARE(PlaylistAudioPlayer().isSilent(), expectDevice == "0");
    }

    // configureForSpeech selects the system default output. With no sound server that output is
    // null.
    void audioSessionChoosesTheDefaultOutput() {
        MultimediaAudioSession session;
        QVERIFY(!session.isConfigured());
        QCoro::waitFor(session.configureForSpeech());
        QVERIFY(session.isConfigured());
        QCOMPARE(session.outputDevice(), QMediaDevices::defaultAudioOutput());
        QCOMPARE(session.outputDevice().isNull(), qgetenv("KOBALIN_EXPECT_AUDIO_DEVICE") == "0");
    }

    void programmeLoadsAsOneWhole_data() { addLinkColumn(); }
    // Right after setSources the state is loading with zero duration. It must become ready with a
    // duration near 2500, summed over both clips, at position 0. The last progressChanged emission
    // must carry the same progress that progress() returns.
    void programmeLoadsAsOneWhole() {
        QFETCH(bool, overNetwork);
        PlaylistAudioPlayer player;
        QSignalSpy changes(&player, &AudioPlayer::progressChanged);
        QSignalSpy failures(&player, &AudioPlayer::failed);
        player.setSources(programme(overNetwork));
        QCOMPARE(player.progress().state, State::loading);
        QCOMPARE(player.progress().duration, qint64(0));

        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::ready, waitMs);
        const AudioProgress ready = player.progress();
        QVERIFY2(near(ready.duration, programmeMs), qPrintable(QString::number(ready.duration)));
        QCOMPARE(ready.position, qint64(0));
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().first().value<AudioProgress>(), ready);
        QCOMPARE(failures.count(), 0);
    }

    void seeksAcrossClipsAndPlaysToTheEnd_data() { addLinkColumn(); }
    // The seek to 1800 lands in the second clip at offset 800, and the seek to 300 crosses back
    // into the first. Neither seek leaves the ready state.
    void seeksAcrossClipsAndPlaysToTheEnd() {
        QFETCH(bool, overNetwork);
        PlaylistAudioPlayer player;
        QSignalSpy failures(&player, &AudioPlayer::failed);
        player.setSources(programme(overNetwork));
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::ready, waitMs);

        player.seek(firstClipMs + 800); // into the second clip
        QTRY_VERIFY_WITH_TIMEOUT(near(player.progress().position, firstClipMs + 800), waitMs);
        player.seek(300); // and back into the first
        QTRY_VERIFY_WITH_TIMEOUT(near(player.progress().position, 300), waitMs);
        QCOMPARE(player.progress().state, State::ready);

        // The spy is created after the seeks, so it records only the emissions from playback.
        QSignalSpy changes(&player, &AudioPlayer::progressChanged);
        // From 300, 2200 ms of audio remain; at speed 2 that takes about 1.1 s.
        player.setSpeed(2.0);
        player.play();
        QCOMPARE(player.progress().state, State::playing);
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::completed, waitMs);
        // On completion the position equals the duration exactly, not just within slack.
        QCOMPARE(player.progress().position, player.progress().duration);

        // The position ran through the second clip on its own, never backwards.
        qint64 previous = 0;
        bool reachedSecondClip = false;

        // Position must never go backwards across the switch between clips. At least one emission
        // must fall strictly between 1000 and 2500, which shows the second clip was reported while
        // it played.
        for (const QList<QVariant>& change : changes) {
            const auto progress = change.first().value<AudioProgress>();
            QVERIFY2(progress.position >= previous, qPrintable(QString::number(progress.position)));
            previous = progress.position;
            reachedSecondClip =
                reachedSecondClip || (progress.position > firstClipMs && progress.position < programmeMs);
        }
        QVERIFY(reachedSecondClip);
        QCOMPARE(failures.count(), 0);
    }

    // A seek and play made while loading are held: progress reports the requested 2200 and stays
    // loading. Once loaded, playback starts no earlier than 2200 - 40 and runs to completion.
    void seekAndPlayBeforeReadyAreCarriedOutWhenLoaded() {
        PlaylistAudioPlayer player;
        player.setSources(programme(false));
        player.seek(firstClipMs + 1200);
        QCOMPARE(player.progress().state, State::loading);
        QCOMPARE(player.progress().position, qint64(firstClipMs + 1200)); // stand-in while loading
        player.play();
        QCOMPARE(player.progress().state, State::loading);

        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::playing, waitMs);
        QVERIFY2(player.progress().position >= firstClipMs + 1200 - slackMs,
                 qPrintable(QString::number(player.progress().position)));
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::completed, waitMs);
    }

    // qWait processes events for 300 ms, so an advancing clock would change the position; pause
    // must keep it fixed.
    void pauseHoldsThePosition() {
        PlaylistAudioPlayer player;
        player.setSources(programme(false));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.progress().position > 100, waitMs);
        player.pause();
        QCOMPARE(player.progress().state, State::paused);
        const qint64 held = player.progress().position;
        QTest::qWait(300);
        QCOMPARE(player.progress().position, held);
        QCOMPARE(player.progress().state, State::paused);
    }

    // After completion, play restarts from the beginning. The position must drop below 800 (1000 -
    // 200), which the end position of 1000 could never do.
    void playAfterTheEndStartsAgain() {
        PlaylistAudioPlayer player;
        player.setSources({QUrl::fromLocalFile(m_dir.filePath("first.wav"))});
        player.setSpeed(2.0);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::completed, waitMs);
        player.play();
        QCOMPARE(player.progress().state, State::playing);
        QTRY_VERIFY_WITH_TIMEOUT(player.progress().position < firstClipMs - 200, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::completed, waitMs);
    }

    // New sources reset the position to 0 at once, and the earlier seek to 2000 is not carried
    // into the new programme. An empty list returns progress to its default-constructed value.
    void newSourcesReplaceTheProgramme() {
        PlaylistAudioPlayer player;
        player.setSources(programme(false));
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::ready, waitMs);
        player.seek(2000);
        player.setSources({QUrl::fromLocalFile(m_dir.filePath("first.wav"))});
        QCOMPARE(player.progress().position, qint64(0));
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::ready, waitMs);
        QVERIFY(near(player.progress().duration, firstClipMs));
        QCOMPARE(player.progress().position, qint64(0));

        player.setSources({});
        QCOMPARE(player.progress(), AudioProgress{});
    }

    // Speeds from 0.8 to 1.2 are kept unchanged. Values outside 0.5..2.0 are clamped to the nearer
    // bound, negative values go to 0.5, and NaN becomes 1.0.
    void clampsTheSpeed_data() {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("applied");
        for (double offered : {0.8, 0.9, 1.0, 1.1, 1.2})
            QTest::addRow("offered %.1f", offered) << offered << offered;
        QTest::newRow("too fast") << 5.0 << 2.0;
        QTest::newRow("too slow") << 0.1 << 0.5;
        QTest::newRow("negative") << -1.0 << 0.5;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    }
    void clampsTheSpeed() {
        QFETCH(double, speed);
        QFETCH(double, applied);
        PlaylistAudioPlayer player;
        player.setSpeed(speed);
        QCOMPARE(player.speed(), applied);
    }

    void loadFailureIsReported_data() {
        QTest::addColumn<QList<QUrl>>("sources");
        QTest::addColumn<QString>("culprit");
        const QUrl good = QUrl::fromLocalFile(m_dir.filePath("first.wav"));
        const QUrl missing = QUrl::fromLocalFile(m_dir.filePath("missing.wav"));
        const QUrl notAudio = QUrl::fromLocalFile(m_dir.filePath("notes.wav"));
        QTest::newRow("missing file") << QList<QUrl>{missing} << missing.toDisplayString();
        QTest::newRow("not audio") << QList<QUrl>{notAudio} << notAudio.toDisplayString();
        QTest::newRow("404 from the server")
            << QList<QUrl>{m_server->url("gone.wav")} << m_server->url("gone.wav").toDisplayString();
        // Even with a good first clip, the missing second clip fails the load, and the message
        // names the second file.
        QTest::newRow("second clip missing") << QList<QUrl>{good, missing} << missing.toDisplayString();
    }
    // Exactly one failed signal must arrive. Its text starts with the log prefix and contains the
    // culprit's display string, and the state is failed, not loading. The extra 200 ms shows that
    // no second report follows.
    void loadFailureIsReported() {
        QFETCH(QList<QUrl>, sources);
        QFETCH(QString, culprit);
        PlaylistAudioPlayer player;
        QSignalSpy failures(&player, &AudioPlayer::failed);
        player.setSources(sources);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, waitMs);
        const QString line = failures.first().first().toString();
        QVERIFY2(line.startsWith("Error loading audio source: ") && line.contains(culprit), qPrintable(line));
        QCOMPARE(player.progress().state, State::failed);
        QVERIFY(!player.progress().loading());
        QTest::qWait(200);
        QCOMPARE(failures.count(), 1);
    }

    // A link that failed is loaded again by play(): once the file is there the programme plays.
    void playAfterAFailureLoadsAgain() {
        // The time-stamped name means the server has no such file yet, so the first load must
        // fail.
        const QString name = QStringLiteral("late-%1.wav").arg(QDateTime::currentMSecsSinceEpoch());
        PlaylistAudioPlayer player;
        QSignalSpy failures(&player, &AudioPlayer::failed);
        player.setSources({m_server->url(name)});
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, waitMs);
        QCOMPARE(player.progress().state, State::failed);

        // The server serves m_dir, so the file is now reachable. play() starts loading again at
        // once and reaches playing, with a duration near 1000 and no new failure.
        QVERIFY(writeWav(m_dir.filePath(name), firstClipMs));
        player.play();
        QVERIFY(player.progress().loading());
        QTRY_COMPARE_WITH_TIMEOUT(player.progress().state, State::playing, waitMs);
        QVERIFY(near(player.progress().duration, firstClipMs));
        QCOMPARE(failures.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPlaylistAudioPlayer)
#include "tst_playlistaudioplayer.moc"
