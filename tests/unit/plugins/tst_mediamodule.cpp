// The audio, speech and video plug-ins open the media module only when first asked, and a module that cannot be
// loaded gives players that fail with the reason instead of a crash.
#include "AudioPlayerPlugin.h"
#include "AudioSessionPlugin.h"
#include "MediaModuleLoader.h"
#include "RegisterGeneratedPlugins.h"
#include "TextToSpeechPlugin.h"
#include "VideoPlayerPlugin.h"
#include "platform/PluginRegistry.h"

#include <QCoroTask>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

using namespace kobalin;

namespace {

// Searches this process's memory map for the library name as a substring, so a true result means
// some mapped file's path contains it; this works only where /proc exists.
bool loaded(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class TestMediaModule : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing before it has opened the module.
    void mediaLibrariesLoadOnFirstUse() {
        // Test mode points QStandardPaths at test locations, so registering plugins does not touch
        // the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        PluginRegistry registry;
        QWindow window;
        registry.setHostWindow(&window);
        // Registering every plugin and giving the registry a window must not map any of the three
        // media libraries, as the loop below checks.
        RegisterGeneratedPlugins(registry);
        for (const char* library : {"libQt6Multimedia.so", "libQt6TextToSpeech.so", "kobalin-media.so"})
            QVERIFY2(!loaded(library), library);

        // One loader is shared by each plugin in this test. The module's path comes from a compile
        // definition.
        auto media = std::make_shared<MediaModuleLoader>(QStringLiteral(KOBALIN_MEDIA_MODULE_FILE));
        AudioPlayerPlugin players(media);
        // Creating the first player is what loads the module: afterwards Multimedia and
        // kobalin-media are mapped and failure() is empty. The two calls return two distinct
        // players.
        std::unique_ptr<AudioPlayer> first = players.createPlayer();
        std::unique_ptr<AudioPlayer> second = players.createPlayer();
        QVERIFY(first && second && first != second);
        QCOMPARE(first->metaObject()->className(), "kobalin::PlaylistAudioPlayer");
        QCOMPARE(first->progress().state, AudioProgress::State::idle);
        QVERIFY(loaded("libQt6Multimedia.so"));
        QVERIFY(loaded("kobalin-media.so"));
        QVERIFY(media->failure().isEmpty());

        QCOMPARE(VideoPlayerPlugin(media).createPlayer()->metaObject()->className(), "kobalin::MultimediaVideoPlayer");
        TextToSpeechPlugin speech(media);
        // setVolume alone maps TextToSpeech, so that library loads on its own first use, apart
        // from Multimedia.
        speech.setVolume(0.0);
        QVERIFY(loaded("libQt6TextToSpeech.so"));
    }

    // With an unloadable path, each plugin still returns a player, and failure() names the path.
    void missingModuleFailsVisibly() {
        const QString missing = QStringLiteral("/nonexistent/kobalin-media.so");
        auto media = std::make_shared<MediaModuleLoader>(missing);
        // Declares the warning the failed load must print; QTest fails the test if it never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The media module could not be loaded.*" +
                                                              QRegularExpression::escape(missing)));

        std::unique_ptr<AudioPlayer> audio = AudioPlayerPlugin(media).createPlayer();
        QVERIFY(audio);
        QVERIFY(media->failure().contains(missing));
        QSignalSpy audioFailures(audio.get(), &AudioPlayer::failed);
        QSignalSpy progress(audio.get(), &AudioPlayer::progressChanged);
        audio->setSources({QUrl("http://127.0.0.1:1/a.mp3")});
        // The failure arrives after setSources returns. Its text equals failure(), and
        // progressChanged fires exactly once, ending in the failed state.
        QVERIFY(audioFailures.wait(1000));
        QCOMPARE(audioFailures.first().first().toString(), media->failure());
        QCOMPARE(audio->progress().state, AudioProgress::State::failed);
        QCOMPARE(progress.count(), 1);

        std::unique_ptr<VideoPlayer> video = VideoPlayerPlugin(media).createPlayer();
        QVERIFY(video);
        QSignalSpy videoFailures(video.get(), &VideoPlayer::failed);
        video->setSource(QUrl("http://127.0.0.1:1/ep1.mp4"));
        QVERIFY(videoFailures.wait(1000));
        // The video player reports the same failure through its status: error is set and the media
        // is invalid.
        QVERIFY(video->status().error);
        QCOMPARE(video->status().media, VideoStatus::Media::invalid);

        // Speech and the audio session do nothing, and the loader does not try (nor log) again.
        TextToSpeechPlugin speech(media);
        speech.speak(QStringLiteral("word"));
        speech.stop();
        AudioSessionPlugin session(media);
        // waitFor runs the coroutine to its end. Speech and session calls on the failed module
        // must return without crashing.
        QCoro::waitFor(session.configureForSpeech());
    }
};

// QTEST_MAIN because QWindow needs a GUI application.
QTEST_MAIN(TestMediaModule)
#include "tst_mediamodule.moc"
