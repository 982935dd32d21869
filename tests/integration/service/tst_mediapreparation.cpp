// The service's background preparation of its media: the order the files are made in, and the options that turn
// it off or replace it with preparation before serving.
#include "ServiceOptions.h"
#include "media/PreparationOrder.h"

#include <QTest>

using namespace kobalin::service;

class MediaPreparationTest : public QObject {
    Q_OBJECT
private slots:
    void listeningProgrammesComeFirst();
    void options_data();
    void options();
};

// The expected order puts the audio programme files first, by test id, then the Quiz section
// files, with "section-no-direction" before "section", then the remaining audio, images, video,
// and the document last.
void MediaPreparationTest::listeningProgrammesComeFirst() {
    const QStringList keys{QStringLiteral("video/basic/ep1.avi"),
                           QStringLiteral("image/vocab/travel.png"),
                           QStringLiteral("audio/LC-Test-02/q001.ogg"),
                           QStringLiteral("doc/basic/ep1.pdf"),
                           QStringLiteral("audio/Quiz-Part3-01/section.ogg"),
                           QStringLiteral("audio/LC-Test-02/programme.ogg"),
                           QStringLiteral("image/LC-Test-01/q001.png"),
                           QStringLiteral("audio/LC-Test-01/programme.ogg"),
                           QStringLiteral("audio/Quiz-Part3-01/section-no-direction.ogg")};
    QCOMPARE(
        preparationOrder(keys),
        (QStringList{QStringLiteral("audio/LC-Test-01/programme.ogg"), QStringLiteral("audio/LC-Test-02/programme.ogg"),
                     QStringLiteral("audio/Quiz-Part3-01/section-no-direction.ogg"),
                     QStringLiteral("audio/Quiz-Part3-01/section.ogg"), QStringLiteral("audio/LC-Test-02/q001.ogg"),
                     QStringLiteral("image/LC-Test-01/q001.png"), QStringLiteral("image/vocab/travel.png"),
                     QStringLiteral("video/basic/ep1.avi"), QStringLiteral("doc/basic/ep1.pdf")}));
}

// Default prepares in the background only; --no-prepare turns off both kinds of preparation;
// --prepare-media replaces background preparation with preparation before serving.
void MediaPreparationTest::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("inBackground");
    QTest::addColumn<bool>("beforeServing");
    QTest::newRow("default") << QStringList{} << true << false;
    QTest::newRow("--no-prepare") << QStringList{QStringLiteral("--no-prepare")} << false << false;
    QTest::newRow("--prepare-media") << QStringList{QStringLiteral("--prepare-media")} << false << true;
}

void MediaPreparationTest::options() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, inBackground);
    QFETCH(bool, beforeServing);
    // Arguments start with the program name, as in argv; parsing must succeed, and exitCode is not
    // checked.
    ServiceOptions options;
    int exitCode = -1;
    QVERIFY(
        parseServiceOptions(QStringList{QStringLiteral("kobalin-reference-service")} + arguments, options, exitCode));
    // Both flags are checked on every row, so an option that set both would fail.
    QCOMPARE(options.prepareInBackground, inBackground);
    QCOMPARE(options.prepareMedia, beforeServing);
}

QTEST_GUILESS_MAIN(MediaPreparationTest)
#include "tst_mediapreparation.moc"
