// The host's choice of media backend: FFmpeg unless the user chose one.
#include "MediaBackend.h"

#include <QTest>

using namespace kobalin;

class MediaBackendTest : public QObject {
    Q_OBJECT
private slots:
    void choosesFfmpegUnlessTheUserChose_data();
    void choosesFfmpegUnlessTheUserChose();
};

// Each row sets or clears the backend variable before the call; an empty value counts as not
// chosen, so it ends at the default like an unset one.
void MediaBackendTest::choosesFfmpegUnlessTheUserChose_data() {
    QTest::addColumn<bool>("userSetIt");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not set") << false << QByteArray() << "ffmpeg";
    QTest::newRow("set empty, as Qt ignores it") << true << QByteArray("") << "ffmpeg";
    QTest::newRow("the user's gstreamer") << true << QByteArray("gstreamer") << "gstreamer";
    QTest::newRow("the user's ffmpeg") << true << QByteArray("ffmpeg") << "ffmpeg";
}

void MediaBackendTest::choosesFfmpegUnlessTheUserChose() {
    QFETCH(bool, userSetIt);
    QFETCH(QByteArray, userValue);
    QFETCH(QString, expected);
    if (userSetIt)
        qputenv(mediaBackendVariable, userValue);
    else
        qunsetenv(mediaBackendVariable);

    // The choice is checked twice, as returned and as written back into the same variable, so
    // after the call the variable holds the chosen backend in every row, the empty and unset ones
    // included.
    QCOMPARE(chooseMediaBackend(), expected);
    QCOMPARE(qEnvironmentVariable(mediaBackendVariable), expected);
}

QTEST_GUILESS_MAIN(MediaBackendTest)
#include "MediaBackendTest.moc"
