// The speech plug-in picks an engine that has voices and maps the settings App sends onto it.
#include "SpeechEngine.h"

#include <QTest>
#include <QTextToSpeech>

using namespace kobalin;

class TestSpeechEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QTextToSpeech::availableEngines().isEmpty())
            QFAIL("no speech engine installed (scripts/setup installs qt6-speech-flite-plugin)");
    }

    void usesAnEngineWithVoices() {
        SpeechEngine speech;
        QVERIFY2(!speech.engine().availableVoices().isEmpty(), qPrintable(speech.engine().engine()));
    }

    void picksTheLocaleOfTheLanguageTag() {
        SpeechEngine speech;
        speech.setLanguage("en-US");
        QCOMPARE(speech.engine().locale().language(), QLocale::English);

        const QLocale before = speech.engine().locale();
        speech.setLanguage("xx-XX"); // no engine speaks it: the voice stays
        QCOMPARE(speech.engine().locale(), before);
    }

    // App's rate is on a 0 … 1 scale with 0.5 the voice's normal speed; the engine's is -1 … 1 with 0 normal.
    void mapsTheRate_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("applied");
        QTest::newRow("normal") << 0.5 << 0.0;
        QTest::newRow("a little faster") << 0.55 << 0.1;
        QTest::newRow("slowest") << 0.0 << -1.0;
        QTest::newRow("fastest") << 1.0 << 1.0;
        QTest::newRow("above the range") << 10.0 << 1.0;
        QTest::newRow("below the range") << -3.0 << -1.0;
    }
    void mapsTheRate() {
        QFETCH(double, rate);
        QFETCH(double, applied);
        SpeechEngine speech;
        speech.setRate(rate);
        QCOMPARE(speech.engine().rate(), applied);
    }

    void clampsTheVolume_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("applied");
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("loudest") << 1.0 << 1.0;
        QTest::newRow("above the range") << 10.0 << 1.0;
        QTest::newRow("below the range") << -0.5 << 0.0;
    }
    void clampsTheVolume() {
        QFETCH(double, volume);
        QFETCH(double, applied);
        SpeechEngine speech;
        speech.setVolume(volume);
        QCOMPARE(speech.engine().volume(), applied);
    }

    void mapsThePitchMultiplier_data() {
        QTest::addColumn<double>("multiplier");
        QTest::addColumn<double>("applied");
        QTest::newRow("the voice's own") << 1.0 << 0.0;
        QTest::newRow("an octave down") << 0.5 << -1.0;
        QTest::newRow("an octave up") << 2.0 << 1.0;
        QTest::newRow("above the range") << 8.0 << 1.0;
        QTest::newRow("zero") << 0.0 << -1.0;
    }
    void mapsThePitchMultiplier() {
        QFETCH(double, multiplier);
        QFETCH(double, applied);
        SpeechEngine speech;
        speech.setPitch(multiplier);
        QCOMPARE(speech.engine().pitch(), applied);
    }
};

QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "tst_texttospeechplugin.moc"
