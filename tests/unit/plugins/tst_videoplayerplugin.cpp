// Video-site links (YouTube) are told apart from direct video addresses.
#include "VideoPlayerPlugin.h"

#include <QTest>

using namespace kobalin;

class TestVideoPlayerPlugin : public QObject {
    Q_OBJECT
private slots:
    void recognisesSiteVideos_data() {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<bool>("siteVideo");
        QTest::newRow("watch page") << QUrl("https://www.youtube.com/watch?v=abc123") << true;
        QTest::newRow("bare domain") << QUrl("https://youtube.com/watch?v=abc123") << true;
        QTest::newRow("mobile site") << QUrl("https://m.youtube.com/watch?v=abc123") << true;
        QTest::newRow("short link") << QUrl("https://youtu.be/abc123") << true;
        QTest::newRow("http and upper case") << QUrl("http://WWW.YouTube.com/embed/abc123") << true;
        QTest::newRow("mp4 file") << QUrl("https://cdn.example.org/course/ep1.mp4") << false;
        QTest::newRow("HLS stream") << QUrl("http://127.0.0.1:8787/media/ep1.m3u8") << false;
        QTest::newRow("look-alike domain") << QUrl("https://notyoutube.com/watch?v=abc") << false;
        QTest::newRow("domain as a prefix") << QUrl("https://youtube.com.example.org/watch?v=abc") << false;
        QTest::newRow("domain in the path") << QUrl("https://example.org/youtube.com/watch") << false;
        QTest::newRow("other scheme") << QUrl("ftp://youtube.com/abc") << false;
        QTest::newRow("empty") << QUrl() << false;
    }
    void recognisesSiteVideos() {
        QFETCH(QUrl, link);
        QFETCH(bool, siteVideo);
        // Telling links apart needs no player: the media module is never opened.
        const VideoPlayerPlugin plugin(std::make_shared<MediaModuleLoader>(QString()));
        QCOMPARE(plugin.isSiteVideo(link), siteVideo);
    }
};

QTEST_GUILESS_MAIN(TestVideoPlayerPlugin)
#include "tst_videoplayerplugin.moc"
