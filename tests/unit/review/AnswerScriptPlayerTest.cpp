// The review's player on the audio player interface, with players driven by the test: the play control by state,
// the clip and the test's programme never playing together, the speed picker, the release on closing, and play
// offered again after a stream error.
#include "review/AnswerScriptPlayer.h"
#include "FakeAudioPlayer.h"
#include "LogCapture.h"
#include "platform/PluginRegistry.h"

#include <QPointer>
#include <QTest>

using namespace kobalin;
using State = AudioProgress::State;

namespace {

// Duration and buffered position are fixed at 9000 ms, so the tests vary only the state and the
// position.
AudioProgress progress(State state, qint64 position = 0) {
    AudioProgress p;
    p.state = state;
    p.position = position;
    p.duration = 9000;
    p.bufferedPosition = 9000;
    return p;
}

// The test's programme; it notes what the clip had been asked when the programme was paused.
struct Programme : test::FakeAudioPlayer {
    // Recording the clip's calls at the moment of the pause lets a test check that the programme
    // paused before the clip was told to play.
    void pause() override {
        FakeAudioPlayer::pause();
        // Before open() sets `clip`, there are no clip calls to record.
        clipCallsAtPause = clip ? clip->calls : QStringList();
    }
    test::FakeAudioPlayer* clip = nullptr;
    QStringList clipCallsAtPause;
};

// A review's player over a fake clip, beside a fake programme.
struct Review {
    // The registry takes ownership of the factory, and `players` keeps a plain pointer to it for
    // reading the last player created. The playlist, the programme and programmeStarted are all
    // set before create() runs.
    explicit Review(bool programmeStarted, const QStringList& playlist = {"http://127.0.0.1:9/q12.ogg"}) {
        auto factory = std::make_unique<test::FakeAudioPlayerFactory>();
        players = factory.get();
        registry.registerPlugin(std::move(factory));
        player.setPlaylist(playlist);
        player.setProgramme(&programme);
        player.setProperty("programmeStarted", programmeStarted);
    }
    // Creates the clip's player and lets it report `state`.
    test::FakeAudioPlayer* open(State state = State::ready) {
        player.create(&registry);
        clip = players->last;
        programme.clip = clip;
        if (!QTest::qWaitFor([this] { return !clip->calls.isEmpty(); }))
            qFatal("the clip was never loaded");
        clip->calls.clear();
        clip->report(progress(state));
        return clip;
    }
    // Members are destroyed in reverse order, so `player` goes before the programme and the
    // registry it points to.
    PluginRegistry registry;
    test::FakeAudioPlayerFactory* players;
    Programme programme;
    AnswerScriptPlayer player;
    test::FakeAudioPlayer* clip = nullptr;
};

} // namespace

class AnswerScriptPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void loadsTheClipWithoutPlaying();
    void playControlChoosesByState_data();
    void playControlChoosesByState();
    void programmePausesOnlyOnceStarted_data();
    void programmePausesOnlyOnceStarted();
    void speedPicker();
    void closingReleasesAndPlaysTheProgrammeOnOnce_data();
    void closingReleasesAndPlaysTheProgrammeOnOnce();
    void afterAStreamErrorPlayIsOfferedAgain();
};

void AnswerScriptPlayerTest::loadsTheClipWithoutPlaying() {
    Review review(true);
    review.player.create(&review.registry);
    test::FakeAudioPlayer* clip = review.players->last;
    // Creating the player loads the single source with one setSources call and no play. It reports
    // loading, starts at speed index 2, and leaves the programme untouched.
    QTRY_COMPARE(clip->calls, QStringList{"setSources 1"});
    QCOMPARE(clip->sources, QList<QUrl>{QUrl("http://127.0.0.1:9/q12.ogg")});
    QVERIFY(review.player.loading());
    QCOMPARE(review.player.speedIndex(), 2);
    QVERIFY(review.programme.calls.isEmpty());
}

void AnswerScriptPlayerTest::playControlChoosesByState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("loading: nothing") << int(State::loading) << QStringList();
    // Idle is treated like loading: the control sends no call.
    QTest::newRow("idle counts as loading") << int(State::idle) << QStringList();
    QTest::newRow("ready: play") << int(State::ready) << QStringList{"play"};
    QTest::newRow("paused: play") << int(State::paused) << QStringList{"play"};
    QTest::newRow("playing: pause") << int(State::playing) << QStringList{"pause"};
    // A finished clip is sought back to 0 before it plays again.
    QTest::newRow("completed: replay from the start") << int(State::completed) << QStringList{"seek 0", "play"};
}

void AnswerScriptPlayerTest::playControlChoosesByState() {
    QFETCH(int, state);
    QFETCH(QStringList, calls);
    Review review(false);
    test::FakeAudioPlayer* clip = review.open(State(state));
    review.player.playOrPause();
    QCOMPARE(clip->calls, calls);
    QVERIFY(review.programme.calls.isEmpty()); // a programme never started is left alone
}

void AnswerScriptPlayerTest::programmePausesOnlyOnceStarted_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("programmeCalls");
    // The programme is paused only when the clip starts playing and the programme has started.
    // Pausing the clip never touches the programme.
    QTest::newRow("play, programme started") << int(State::ready) << true << QStringList{"pause"};
    QTest::newRow("play, programme not started") << int(State::ready) << false << QStringList();
    QTest::newRow("replay, programme started") << int(State::completed) << true << QStringList{"pause"};
    QTest::newRow("pause does not touch the programme") << int(State::playing) << true << QStringList();
}

void AnswerScriptPlayerTest::programmePausesOnlyOnceStarted() {
    QFETCH(int, state);
    QFETCH(bool, started);
    QFETCH(QStringList, programmeCalls);
    Review review(started);
    test::FakeAudioPlayer* clip = review.open(State(state));
    review.player.playOrPause();
    QCOMPARE(review.programme.calls, programmeCalls);
    if (!programmeCalls.isEmpty()) {
        QVERIFY(clip->calls.endsWith("play"));
        QVERIFY(!review.programme.clipCallsAtPause.contains("play")); // paused before the clip started
    }
}

void AnswerScriptPlayerTest::speedPicker() {
    Review review(true);
    test::FakeAudioPlayer* clip = review.open(State::playing);
    // Opening the picker pauses the clip but not the programme.
    review.player.openSpeedPicker();
    QCOMPARE(clip->calls, QStringList{"pause"});
    QVERIFY(review.programme.calls.isEmpty());
    // Reporting paused makes the player see the clip as paused before a speed is chosen.
    clip->report(progress(State::paused));

    // Index 4 is speed 1.2. The speed is set before play, and since play resumes, the programme is
    // paused. mid(1) skips the picker's earlier pause.
    review.player.chooseSpeed(4);
    QCOMPARE(review.player.speedIndex(), 4);
    QCOMPARE(clip->calls.mid(1), (QStringList{"speed 1.2", "play"}));
    QCOMPARE(review.programme.calls, QStringList{"pause"});

    // An index past the list is ignored: the index stays at 4 and the clip gets no new call.
    review.player.chooseSpeed(7); // no such speed
    QCOMPARE(review.player.speedIndex(), 4);
    QCOMPARE(clip->calls.size(), 3);

    // The next review starts again at speed 1.
    AnswerScriptPlayer next;
    // Speed is held per player, so a new player starts at index 2, which is 1.0.
    QCOMPARE(next.speedIndex(), 2);
    QCOMPARE(next.speeds().at(next.speedIndex()), 1.0);
}

void AnswerScriptPlayerTest::closingReleasesAndPlaysTheProgrammeOnOnce_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("hasClip");
    QTest::addColumn<QStringList>("programmeCalls");
    // The programme is played on whenever it had started, even if the clip had paused it.
    QTest::newRow("programme started (also when it was paused)") << true << true << QStringList{"play"};
    QTest::newRow("programme never started") << false << true << QStringList();
    QTest::newRow("no clip, programme started") << true << false << QStringList{"play"};
    QTest::newRow("no clip, programme never started") << false << false << QStringList();
}

void AnswerScriptPlayerTest::closingReleasesAndPlaysTheProgrammeOnOnce() {
    QFETCH(bool, started);
    QFETCH(bool, hasClip);
    QFETCH(QStringList, programmeCalls);
    // An empty playlist gives the case with no clip.
    Review review(started, hasClip ? QStringList{"http://127.0.0.1:9/q12.ogg"} : QStringList());
    QPointer<test::FakeAudioPlayer> clip;
    if (hasClip) {
        clip = review.open(State::playing);
    } else {
        review.player.create(&review.registry);
        QVERIFY(!review.players->last); // nothing to play: no player, no audio set-up
    }
    // Closing deletes the clip's player, which the QPointer detects by turning null. It also plays
    // the programme on once if it had started.
    review.player.closeReview();
    QVERIFY(clip.isNull()); // released
    QCOMPARE(review.programme.calls, programmeCalls);
    review.player.closeReview(); // the sheet closing after the close button
    // Neither the second close nor a play after closing sends anything more to the programme.
    review.player.playOrPause();
    QCOMPARE(review.programme.calls, programmeCalls);
}

void AnswerScriptPlayerTest::afterAStreamErrorPlayIsOfferedAgain() {
    Review review(true);
    test::FakeAudioPlayer* clip = review.open(State::playing);
    test::LogCapture log;
    // The failure leaves the position at 4000 ms. The failed signal's message is logged exactly as
    // given.
    clip->report(progress(State::failed, 4000));
    emit clip->failed("A stream error occurred: connection reset (http://127.0.0.1:9/q12.ogg)");
    QCOMPARE(log.lines, QStringList{"A stream error occurred: connection reset (http://127.0.0.1:9/q12.ogg)"});
    QVERIFY(!review.player.loading()); // no ring spinning for good
    QVERIFY(!review.player.playing());
    QCOMPARE(review.player.positionMs(), 4000.0);
    review.player.playOrPause();
    // Play after a failure sends a single play to the same clip and pauses the started programme
    // again.
    QCOMPARE(clip->calls, QStringList{"play"}); // the player loads the clip again
    QCOMPARE(review.programme.calls, QStringList{"pause"});
}

QTEST_MAIN(AnswerScriptPlayerTest)
#include "AnswerScriptPlayerTest.moc"
