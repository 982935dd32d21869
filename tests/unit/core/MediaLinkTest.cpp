// The media-link rule: which links from the services may reach a picture, the audio players or the video player,
// and what the players do with a link that is refused (nothing reaches the player, the controls show the failure,
// one line is logged).
#include "core/MediaLink.h"
#include "FakeAudioPlayer.h"
#include "LogCapture.h"
#include "core/MediaLinks.h"
#include "learn/VideoPlayback.h"
#include "platform/PluginRegistry.h"
#include "practice/ListeningProgramme.h"
#include "review/AnswerScriptPlayer.h"

#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

class MediaLinkTest : public QObject {
    Q_OBJECT
private slots:
    void links_data();
    void links();
    void playlistWithOneRefusedLinkIsRefusedWhole();
    void audioPlayersRefuse_data();
    void audioPlayersRefuse();
    void audioPlayersTakeWebLinks();
    void videoRefusesAndShowsItFailed();
};

void MediaLinkTest::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http") << "http://127.0.0.1:8787/media/image/photo/typing.png" << true;
    QTest::newRow("https") << "https://cdn.example.org/a/b.mp3?x=1#t" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://cdn.example.org/a.png" << true;
    QTest::newRow("space in the path") << "https://cdn.example.org/a b.png" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("file with host") << "file://localhost/etc/passwd" << false;
    QTest::newRow("absolute path") << "/home/learner/.config/kobalin/preferences.ini" << false;
    QTest::newRow("relative path") << "p.png" << false;
    QTest::newRow("parent path") << "../../shell/Theme.qml" << false;
    QTest::newRow("content nil") << "nil" << false;
    QTest::newRow("qrc") << "qrc:/Kobalin/fonts/Prompt-Regular.ttf" << false;
    QTest::newRow("image provider") << "image://qrcode/123456" << false;
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
    QTest::newRow("ftp") << "ftp://example.org/a.png" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("scheme only") << "http:p.png" << false;
    QTest::newRow("scheme-relative") << "//cdn.example.org/a.png" << false;
    QTest::newRow("invalid port") << "http://example.org:99999/a.png" << false;
}

void MediaLinkTest::links() {
    QFETCH(QString, link);
    QFETCH(bool, allowed);
    test::LogCapture log;
    const std::optional<QUrl> source = mediaLink(link);
    QCOMPARE(source.has_value(), allowed);
    QCOMPARE(log.lines, allowed ? QStringList() : QStringList{"Refused media link: " + link});
    if (allowed)
        QCOMPARE(*source, QUrl(link));
    // The QML face gives the same source, or an empty address.
    QCOMPARE(MediaLinks().checked(link), allowed ? QUrl(link).toString() : QString());
}

void MediaLinkTest::playlistWithOneRefusedLinkIsRefusedWhole() {
    test::LogCapture log;
    QVERIFY(!mediaLink(QString())); // no link: nothing, and nothing logged
    QVERIFY(log.lines.isEmpty());
    const auto allowed = mediaPlaylist({"http://127.0.0.1:9/a.ogg", "https://example.org/b.ogg"});
    QVERIFY(allowed);
    QCOMPARE(*allowed, (QList<QUrl>{QUrl("http://127.0.0.1:9/a.ogg"), QUrl("https://example.org/b.ogg")}));
    QVERIFY(!mediaPlaylist({"http://127.0.0.1:9/a.ogg", "file:///tmp/b.ogg"}));
    QCOMPARE(log.lines, QStringList{"Refused media link: file:///tmp/b.ogg"});
}

namespace {

// A registry holding one fake audio player factory.
struct AudioRegistry {
    AudioRegistry() {
        auto factory = std::make_unique<test::FakeAudioPlayerFactory>();
        players = factory.get();
        registry.registerPlugin(std::move(factory));
    }
    PluginRegistry registry;
    test::FakeAudioPlayerFactory* players;
};

// Creates the named player over `links`; its controls are returned for the checks.
std::unique_ptr<AudioControls> audioPlayer(const QString& kind, const QStringList& links, PluginRegistry* registry) {
    if (kind == QLatin1String("programme")) {
        auto programme = std::make_unique<ListeningProgramme>();
        programme->setLinks(links);
        programme->create(registry);
        return programme;
    }
    auto review = std::make_unique<AnswerScriptPlayer>();
    review->setPlaylist(links);
    review->create(registry);
    return review;
}

} // namespace

void MediaLinkTest::audioPlayersRefuse_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("refused");
    for (const char* kind : {"programme", "review"}) {
        QTest::addRow("%s, local file", kind) << kind << QStringList{"file:///etc/passwd"} << "file:///etc/passwd";
        QTest::addRow("%s, relative link among web links", kind)
            << kind << QStringList{"http://127.0.0.1:9/a.ogg", "b.ogg"} << "b.ogg";
        QTest::addRow("%s, data", kind) << kind << QStringList{"data:audio/wav;base64,UklGRg=="}
                                        << "data:audio/wav;base64,UklGRg==";
    }
}

void MediaLinkTest::audioPlayersRefuse() {
    QFETCH(QString, kind);
    QFETCH(QStringList, links);
    QFETCH(QString, refused);
    AudioRegistry audio;
    test::LogCapture log;
    const std::unique_ptr<AudioControls> controls = audioPlayer(kind, links, &audio.registry);
    QTest::qWait(50);                       // loading runs after the audio session is set up
    QCOMPARE(audio.players->last, nullptr); // no player was made, so nothing was handed to one
    QVERIFY(!controls->loading());          // the controls show a failed programme, not a ring
    QVERIFY(!controls->playing());
    QCOMPARE(log.lines, QStringList{"Refused media link: " + refused});
    if (auto* programme = qobject_cast<ListeningProgramme*>(controls.get())) {
        QSignalSpy startRequested(programme, &ListeningProgramme::startRequested);
        programme->playOrPause(); // nothing to start
        QCOMPARE(startRequested.size(), 0);
    } else {
        qobject_cast<AnswerScriptPlayer*>(controls.get())->playOrPause();
    }
    QCOMPARE(log.lines.size(), 1);
}

void MediaLinkTest::audioPlayersTakeWebLinks() {
    for (const char* kind : {"programme", "review"}) {
        AudioRegistry audio;
        test::LogCapture log;
        const std::unique_ptr<AudioControls> controls = audioPlayer(
            QString::fromLatin1(kind), {"http://127.0.0.1:9/a.ogg", "https://example.org/b.ogg"}, &audio.registry);
        QVERIFY(audio.players->last);
        QTRY_COMPARE(audio.players->last->sources,
                     (QList<QUrl>{QUrl("http://127.0.0.1:9/a.ogg"), QUrl("https://example.org/b.ogg")}));
        QVERIFY(controls->loading());
        QVERIFY(log.lines.isEmpty());
    }
}

void MediaLinkTest::videoRefusesAndShowsItFailed() {
    test::LogCapture log;
    VideoPlayback video;
    QSignalSpy state(&video, &VideoPlayback::stateChanged);
    video.setSource(QStringLiteral("file:///etc/passwd"));
    QVERIFY(video.failed());
    QVERIFY(!video.ready() && !video.loading());
    QCOMPARE(video.source(), QStringLiteral("file:///etc/passwd"));
    QVERIFY(state.size() >= 1);
    video.playOrPause();
    QVERIFY(!video.playing());
    QCOMPARE(log.lines, QStringList{"Refused media link: file:///etc/passwd"});

    // Letting go of the source clears the refusal.
    video.release();
    QVERIFY(!video.failed());
    QCOMPARE(video.source(), QString());
    QCOMPARE(log.lines.size(), 1);
}

QTEST_MAIN(MediaLinkTest)
#include "MediaLinkTest.moc"
