// The Reading clock, saving a submitted attempt and announcing it once saved, and the Listening programme with a
// player driven by the test.
#include "FakeAudioPlayer.h"
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "platform/PluginRegistry.h"
#include "practice/Attempt.h"
#include "practice/AttemptSubmission.h"
#include "practice/ListeningProgramme.h"
#include "practice/ReadingClock.h"
#include "records/PendingSaves.h"
#include "session/PreferenceKeys.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

// The clock, submission and programme cases each build their own objects; the HTTP cases check
// exact request bodies sent to a local server.
class TestBarsTest : public QObject {
    Q_OBJECT
private slots:
    void clockTicksPausesAndRunsOut();
    void submitWithoutStartingTheClock();
    void savedBodies_data();
    void savedBodies();
    void failedSaveIsFail();
    void failedSaveIsKeptAndSentAgain();
    void programmeStartsOnlyFromTheDialog();
    void playButtonChoosesByState_data();
    void playButtonChoosesByState();
    void speedPickerBeforeTheFirstStart();
    void resumedProgrammeSeeksOnceLoaded_data();
    void resumedProgrammeSeeksOnceLoaded();
    void programmePositionGoesToTheAttempt();
};

void TestBarsTest::clockTicksPausesAndRunsOut() {
    Attempt attempt;
    ReadingClock clock;
    clock.setAttempt(&attempt);
    // 4500 seconds is 75 minutes, shown as 01:15:00.
    clock.setSecondsAllowed(4500);
    QCOMPARE(clock.clockText(), QString("01:15:00"));
    QSignalSpy timerChanged(&attempt, &Attempt::readingTimerChanged);
    // start() gives the attempt a running timer and emits readingTimerChanged once.
    clock.start();
    QVERIFY(clock.started() && clock.running());
    QVERIFY(attempt.readingTimer() && attempt.readingTimer()->isActive());
    QCOMPARE(timerChanged.size(), 1);
    // One tick removes one second: 4499 is left, and the attempt receives "4499" as text, the same
    // 01:14:59 as its timeUse, and the status yes.
    clock.tick();
    QCOMPARE(clock.clockText(), QString("01:14:59"));
    QCOMPARE(attempt.secondsLeftText(), QString("4499"));
    QCOMPARE(attempt.timeUse(), QString("01:14:59"));
    QCOMPARE(attempt.onTimeStatus(), UserOnTimeReading::yes);

    // pause() takes the timer away from the attempt but keeps started, so the next start()
    // continues from the same count.
    clock.pause();
    QVERIFY(!clock.running() && clock.started());
    QVERIFY(!attempt.readingTimer());
    QCOMPARE(timerChanged.size(), 2); // the stopped timer is gone, and the attempt says so
    clock.start();
    clock.tick();
    QCOMPARE(attempt.secondsLeftText(), QString("4498")); // pausing kept the seconds

    // With only 1 second allowed, two ticks take the count below one second. The attempt becomes
    // late and loses its timer, and the clock shows 00:00:00.
    clock.setSecondsAllowed(1);
    clock.tick();
    clock.tick(); // below one second: the clock stops and the attempt is late
    QCOMPARE(attempt.onTimeStatus(), UserOnTimeReading::no);
    QVERIFY(!attempt.readingTimer());
    QVERIFY(clock.running()); // the button keeps showing pause
    QCOMPARE(clock.clockText(), QString("00:00:00"));

    // Only stopForSubmit clears both started and running; running out of time does not.
    clock.stopForSubmit();
    QVERIFY(!clock.started() && !clock.running());
}

void TestBarsTest::submitWithoutStartingTheClock() {
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "RC-Test-01"}};
    Attempt attempt;
    attempt.setActionType(ActionType::test);
    attempt.setTestPart(TestPart::reading);
    attempt.setExpectedTime("01:15:00");
    AttemptSubmission submission(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    QSignalSpy announced(&attempt, &Attempt::changed);
    // finish() sets justFinished and emits the attempt's changed signal exactly once.
    submission.finish(&attempt);
    QCOMPARE(attempt.testStatus(), TestStatus::justFinished);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(QCoro::waitFor(submission.save(attempt, false)), QString("success"));
    QCOMPARE(raw.requests.first().path, QByteArray("/v2/test-and-quiz/user/answer-and-score/save"));
    // With no clock started, the lists are empty, the status is notTimer and timeUse is empty;
    // only the expectedTime set above is sent.
    QCOMPARE(raw.requests.first().body,
             QByteArray(
                 R"({"request":{"testid":"RC-Test-01","id":"u-1","answer":[],"score":[],"part":"Reading",)"
                 R"("timeUse":{"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":"01:15:00"}}})"));
}

void TestBarsTest::savedBodies_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listeningBar");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("tail");
    // updateAnswerAndScore(2, 3, ...) below is sent as choiceIndex 3 with score 1.
    const QByteArray lists =
        R"("answer":[{"title":"Question 1","choiceIndex":3}],"score":[{"title":"Question 1","score":1}],)";
    const QByteArray clock = R"({"userOnTime":"UserOnTimeReading.yes","timeUse":"00:00:38","expectedTime":"00:00:40"})";
    // On the Listening bar, timeUse holds only an empty userOnTime and the clock values are
    // dropped; the Reading rows send all three clock values.
    QTest::newRow("Listening test") << int(ActionType::test) << true << QByteArray("save")
                                    << lists + R"("part":"Listening","timeUse":{"userOnTime":""}}})";
    QTest::newRow("Reading test") << int(ActionType::test) << false << QByteArray("save")
                                  << lists + R"("part":"Reading","timeUse":)" + clock + "}}";
    // Part quizzes send selectedQuizPart with its space removed ("Part 6" becomes "Part6") as the
    // part.
    QTest::newRow("Reading part quiz") << int(ActionType::normalQuiz) << false << QByteArray("save")
                                       << lists + R"("part":"Part6","timeUse":)" + clock + "}}";
    QTest::newRow("Listening part quiz") << int(ActionType::normalQuiz) << true << QByteArray("save")
                                         << lists + R"("part":"Part6","timeUse":{"userOnTime":""}}})";
    // A quiz from a test goes to its own path and sends quizTitle, taken from quizFromTestId, in
    // place of part; the clock values are sent even with listeningBar set.
    QTest::newRow("quiz from a test") << int(ActionType::quizFromTest) << true << QByteArray("save-quiz-from-test")
                                      << lists + R"("quizTitle":"Question 1 - Question 3","timeUse":)" + clock + "}}";
}

void TestBarsTest::savedBodies() {
    QFETCH(int, kind);
    QFETCH(bool, listeningBar);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, tail);
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "T"}};
    Attempt attempt;
    // The kind is passed as an int in the data table and cast back to ActionType here.
    attempt.setActionType(ActionType(kind));
    attempt.setSelectedQuizPart("Part 6");
    attempt.setQuizFromTestId("Question 1 - Question 3");
    attempt.setOnTimeStatus(UserOnTimeReading::yes);
    attempt.setTimeUse("00:00:38");
    attempt.setExpectedTime("00:00:40");
    attempt.updateAnswerAndScore(2, 3, "Question 1");
    AttemptSubmission submission(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    QSignalSpy saved(&submission, &AttemptSubmission::attemptSaved);
    QCOMPARE(QCoro::waitFor(submission.save(attempt, listeningBar)), QString("success"));
    QCOMPARE(raw.requests.first().path, "/v2/test-and-quiz/user/answer-and-score/" + path);
    // Every body starts with the test id and user id from the preferences, followed by the tail
    // given for the row.
    QCOMPARE(raw.requests.first().body, R"({"request":{"testid":"T","id":"u-1",)" + tail);
    QCOMPARE(saved.size(), 1); // the saved attempt is announced with its kind and the id it is filed under
    QCOMPARE(saved.first().at(0).value<ActionType>(), ActionType(kind));
    QCOMPARE(saved.first().at(1).toString(), QString("T"));
}

void TestBarsTest::failedSaveIsFail() {
    test::RawHttpServer raw;
    // The server is made to answer 500, so the save fails.
    raw.respond(500, "no");
    test::FakePreferences preferences;
    Attempt attempt;
    attempt.setActionType(ActionType::test);
    AttemptSubmission submission(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});
    QSignalSpy saved(&submission, &AttemptSubmission::attemptSaved);
    test::LogCapture log;
    // A failed save returns "fail", announces nothing and writes one log line.
    QCOMPARE(QCoro::waitFor(submission.save(attempt, true)), QString("fail"));
    QCOMPARE(saved.size(), 0);
    QCOMPARE(log.lines.size(), 1);
    // With no ids in the preferences, testid and id are sent as JSON null.
    QVERIFY(raw.requests.first().body.startsWith(R"({"request":{"testid":null,"id":null,)"));
}

void TestBarsTest::failedSaveIsKeptAndSentAgain() {
    QTemporaryDir dir;
    test::RawHttpServer raw;
    const ServerVariable server{raw.url().toString(QUrl::StripTrailingSlash)};
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "T"}};
    Attempt attempt;
    attempt.setActionType(ActionType::test);
    // PendingSaves keeps failed saves in a file inside the temporary directory, which is removed
    // when the case ends.
    PendingSaves pending(&preferences, dir.filePath(PendingSaves::fileName), server);
    AttemptSubmission submission(&preferences, server, &pending);
    QSignalSpy pendingChanged(&submission, &AttemptSubmission::savePendingChanged);
    QSignalSpy saved(&submission, &AttemptSubmission::attemptSaved);
    test::LogCapture log;

    raw.respond(500, "down");
    submission.finish(&attempt);
    // The failed save is kept under the user id "u-1", and savePending becomes true.
    QCOMPARE(QCoro::waitFor(submission.save(attempt, true)), QString("fail"));
    QVERIFY(submission.savePending());
    QCOMPARE(pending.savesOf("u-1").size(), 1);
    // A retry while the server still fails leaves the save pending and emits no second
    // savePendingChanged.
    QCOMPARE(QCoro::waitFor(submission.retry()), QString("fail")); // still down
    QVERIFY(submission.savePending());
    QCOMPARE(saved.size(), 0);

    raw.respond(200, "{}");
    QCOMPARE(QCoro::waitFor(submission.retry()), QString("success"));
    QVERIFY(!submission.savePending());
    QCOMPARE(saved.size(), 1); // announced once the kept save is on the service
    QCOMPARE(saved.first().at(1).toString(), QString("T"));
    // savePendingChanged fired twice: once when the save became pending and once when the
    // successful retry cleared it.
    QCOMPARE(pendingChanged.size(), 2);
    // There were three requests: the first save, the failed retry and the successful retry. The
    // retry sent the kept body unchanged.
    QCOMPARE(raw.requests.size(), 3);
    QCOMPARE(raw.requests.at(2).body, raw.requests.at(0).body);
    QVERIFY(pending.savesOf("u-1").isEmpty());

    raw.respond(500, "down");
    QCOMPARE(QCoro::waitFor(submission.save(attempt, true)), QString("fail"));
    // finish() on the next attempt clears the pending flag even though this latest save failed.
    submission.finish(&attempt); // the next attempt starts without the retry
    QVERIFY(!submission.savePending());
}

namespace {
// The fixture registers a fake player factory, links the programme to its attempt and gives it a
// single source link. Members are destroyed in reverse order, so the programme goes before the
// attempt and the registry goes last.
struct Programme {
    Programme() {
        auto factory = std::make_unique<test::FakeAudioPlayerFactory>();
        players = factory.get();
        // The registry takes ownership of the factory; the raw pointer stays valid for reaching
        // the players it creates.
        registry.registerPlugin(std::move(factory));
        programme.setAttempt(&attempt);
        programme.setLinks({"http://127.0.0.1:9/programme.ogg"});
    }
    test::FakeAudioPlayer* start() {
        // create() asks the registry for a player, and players->last is the one that was just
        // created.
        programme.create(&registry);
        return players->last;
    }
    PluginRegistry registry;
    test::FakeAudioPlayerFactory* players;
    Attempt attempt;
    ListeningProgramme programme;
};

// The buffered position always equals the duration; the default duration is 600000 ms, which is
// ten minutes.
AudioProgress progress(AudioProgress::State state, qint64 position = 0, qint64 duration = 600000) {
    AudioProgress p;
    p.state = state;
    p.position = position;
    p.duration = duration;
    p.bufferedPosition = duration;
    return p;
}
} // namespace

void TestBarsTest::programmeStartsOnlyFromTheDialog() {
    Programme bar;
    test::FakeAudioPlayer* player = bar.start();
    QCOMPARE(bar.attempt.mainSoundPlayer(), player);
    // QTRY_COMPARE runs the event loop until the player has received its one source.
    QTRY_COMPARE(player->calls, QStringList{"setSources 1"});
    QVERIFY(bar.programme.loading());
    // A ready report ends loading and leaves the programme waiting for its first play.
    player->report(progress(AudioProgress::State::ready));
    QVERIFY(!bar.programme.loading() && bar.programme.firstPlay());

    // startFromDialog plays and then sets speed 1, marking the attempt's main sound as started.
    bar.programme.startFromDialog();
    QCOMPARE(player->calls.mid(1), (QStringList{"play", "speed 1"}));
    QVERIFY(bar.attempt.mainSoundStarted());
    QVERIFY(!bar.programme.firstPlay());

    // After completion the programme counts as both completed and playing; replay() seeks to 0 and
    // plays.
    player->report(progress(AudioProgress::State::completed, 600000));
    QVERIFY(bar.programme.completed() && bar.programme.playing());
    bar.programme.replay();
    QCOMPARE(player->calls.mid(3), (QStringList{"seek 0", "play"}));

    // A fractional position of 90000.4 ms is sent as a seek to 90000. rewindForSubmit then seeks
    // to 0 and pauses.
    bar.programme.seekTo(90000.4);
    bar.programme.rewindForSubmit();
    QCOMPARE(player->calls.mid(5), (QStringList{"seek 90000", "seek 0", "pause"}));

    // release() takes the player away from the attempt.
    bar.programme.release();
    QCOMPARE(bar.attempt.mainSoundPlayer(), nullptr);
}

void TestBarsTest::playButtonChoosesByState_data() {
    QTest::addColumn<int>("state"); // AudioProgress::State
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("dialogAsked");
    using State = AudioProgress::State;
    QTest::newRow("loading") << int(State::loading) << true << QStringList() << false;
    QTest::newRow("idle counts as loading") << int(State::idle) << true << QStringList() << false;
    QTest::newRow("ready, never started") << int(State::ready) << false << QStringList() << true;
    QTest::newRow("ready, started before") << int(State::ready) << true << QStringList{"play"} << false;
    QTest::newRow("playing") << int(State::playing) << true << QStringList{"pause"} << false;
    // When completed, the button seeks to 0 and plays again.
    QTest::newRow("completed") << int(State::completed) << true << QStringList{"seek 0", "play"} << false;
    // A stream error: the ring stops and play is offered again; the player loads the programme anew.
    QTest::newRow("failed after the start") << int(State::failed) << true << QStringList{"play"} << false;
    // If the programme has never been started, both ready and failed ask for the start dialog
    // rather than calling the player.
    QTest::newRow("failed before the start") << int(State::failed) << false << QStringList() << true;
}

void TestBarsTest::playButtonChoosesByState() {
    QFETCH(int, state);
    QFETCH(bool, started);
    QFETCH(QStringList, calls);
    QFETCH(bool, dialogAsked);
    Programme bar;
    test::FakeAudioPlayer* player = bar.start();
    QTRY_VERIFY(!player->calls.isEmpty());
    player->report(progress(AudioProgress::State::ready));
    // started means the programme went through startFromDialog before the state below was
    // reported.
    if (started)
        bar.programme.startFromDialog();
    player->report(progress(AudioProgress::State(state)));
    // loading() is true only for the loading and idle states.
    QCOMPARE(bar.programme.loading(),
             state == int(AudioProgress::State::loading) || state == int(AudioProgress::State::idle));
    const qsizetype before = player->calls.size();
    QSignalSpy dialog(&bar.programme, &ListeningProgramme::startRequested);
    bar.programme.playOrPause();
    QCOMPARE(player->calls.mid(before), calls);
    QCOMPARE(dialog.size(), dialogAsked ? 1 : 0);
}

void TestBarsTest::speedPickerBeforeTheFirstStart() {
    Programme bar;
    test::FakeAudioPlayer* player = bar.start();
    QTRY_VERIFY(!player->calls.isEmpty());
    player->report(progress(AudioProgress::State::ready));
    bar.programme.openSpeedPicker();
    // Choosing index 0 while the picker is open pauses and sets speed 0.8 without starting
    // playback.
    bar.programme.chooseSpeed(0);
    QCOMPARE(player->calls.mid(1), (QStringList{"pause", "speed 0.8"})); // closing the picker does not start it
    bar.programme.startFromDialog();
    // The first start applies the speed already chosen, 0.8, and not the default of 1.
    QCOMPARE(player->calls.mid(3), (QStringList{"play", "speed 0.8"}));
    bar.programme.openSpeedPicker();
    bar.programme.cancelSpeedPicker();
    // After the start, cancelling the picker undoes its pause by playing again.
    QCOMPARE(player->calls.mid(5), (QStringList{"pause", "play"}));
}

void TestBarsTest::resumedProgrammeSeeksOnceLoaded_data() {
    QTest::addColumn<bool>("resuming");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("logLines");
    // The stored position 0:12:05.340000 is 12·60+5 = 725 seconds plus 340 ms, giving a seek to
    // 725340.
    QTest::newRow("resumed") << true << "0:12:05.340000" << QStringList{"seek 725340"} << 0;
    QTest::newRow("new attempt") << false << "0:12:05.340000" << QStringList{} << 0;
    // A position that cannot be read gives no seek and one "Error loading audio source" log line.
    QTest::newRow("unreadable position") << true << "soon" << QStringList{} << 1;
}

void TestBarsTest::resumedProgrammeSeeksOnceLoaded() {
    QFETCH(bool, resuming);
    QFETCH(QString, stored);
    QFETCH(QStringList, after);
    QFETCH(int, logLines);
    Programme bar;
    bar.programme.setResumePosition(stored);
    bar.attempt.setIsResuming(resuming);
    test::FakeAudioPlayer* player = bar.start();
    QTRY_VERIFY(!player->calls.isEmpty());
    test::LogCapture log;
    player->report(progress(AudioProgress::State::loading));
    QCOMPARE(player->calls.size(), 1); // nothing before the programme has loaded
    player->report(progress(AudioProgress::State::ready));
    // Two ready reports still give only the single seek listed, so the resume seek happens once.
    player->report(progress(AudioProgress::State::ready, 1000));
    QCOMPARE(player->calls.mid(1), after);
    QCOMPARE(log.lines.size(), logLines);
    if (logLines)
        QVERIFY(log.lines.first().startsWith("Error loading audio source: "));
}

void TestBarsTest::programmePositionGoesToTheAttempt() {
    Programme bar;
    test::FakeAudioPlayer* player = bar.start();
    QTRY_VERIFY(!player->calls.isEmpty());
    // A playing report at 4321 ms sets the attempt's audio position and the programme's position;
    // the duration comes from the helper's default.
    player->report(progress(AudioProgress::State::playing, 4321));
    QCOMPARE(bar.attempt.audioPosition(), 4321);
    QCOMPARE(bar.programme.positionMs(), 4321.0);
    QCOMPARE(bar.programme.durationMs(), 600000.0);
}

// QTEST_MAIN creates a full application object for these cases, unlike the GUI-less main used by
// the other test files.
QTEST_MAIN(TestBarsTest)
#include "TestBarsTest.moc"
