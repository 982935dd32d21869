// The speech plug-in picks an engine that has voices and maps the settings App sends onto it.
#include "TextToSpeechPlugin.h"

#include <QTest>
#include <QTextToSpeech>

using namespace kobalin;

class TestTextToSpeechPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QTextToSpeech::availableEngines().isEmpty())
            QFAIL("no speech engine installed (scripts/setup installs qt6-speech-flite-plugin)");
    }

    void usesAnEngineWithVoices() {
        TextToSpeechPlugin speech;
        QVERIFY2(!speech.engine().availableVoices().isEmpty(), qPrintable(speech.engine().engine()));
    }

    void picksTheLocaleOfTheLanguageTag() {
        TextToSpeechPlugin speech;
        speech.setLanguage("en-US");
        QCOMPARE(speech.engine().locale().language(), QLocale::English);

        const QLocale before = speech.engine().locale();
        speech.setLanguage("xx-XX"); // no engine speaks it: the voice stays
        QCOMPARE(speech.engine().locale(), before);
    }

    void clampsTheRate_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("applied");
        QTest::newRow("normal") << 0.0 << 0.0;
        QTest::newRow("a little faster") << 0.55 << 0.55;
        QTest::newRow("slowest") << -1.0 << -1.0;
        QTest::newRow("above the range") << 10.0 << 1.0;
        QTest::newRow("below the range") << -3.0 << -1.0;
    }
    void clampsTheRate() {
        QFETCH(double, rate);
        QFETCH(double, applied);
        TextToSpeechPlugin speech;
        speech.setRate(rate);
        QCOMPARE(speech.engine().rate(), applied);
    }
};

QTEST_GUILESS_MAIN(TestTextToSpeechPlugin)
#include "tst_texttospeechplugin.moc"
