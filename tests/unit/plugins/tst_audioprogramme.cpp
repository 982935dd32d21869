// Clip arithmetic of an audio programme: durations, clip starts and where a programme position falls.
#include "AudioProgramme.h"

#include <QTest>

using namespace kobalin;
using Durations = QList<qint64>;
// Registers Place with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(AudioProgramme::Place)

namespace {
// Resets to the list's length, then sets each clip's duration in order, so every clip of the
// returned programme has a known duration.
AudioProgramme programmeOf(const Durations& durations) {
    AudioProgramme programme;
    programme.reset(durations.size());
    for (qsizetype i = 0; i < durations.size(); ++i)
        programme.setClipDuration(i, durations[i]);
    return programme;
}
} // namespace

class TestAudioProgramme : public QObject {
    Q_OBJECT
private slots:
    // With clips of 1000, 1500 and 500 the starts are 0, 1000 and 2500 and the total is 3000. For
    // example, 1800 lies past 1000, so it falls in clip 1 at 1800 - 1000 = 800. The very end maps
    // to the last clip's offset 500, not to a fourth clip, and positions outside 0..3000 are
    // clamped.
    void locatesPositions_data() {
        QTest::addColumn<Durations>("durations");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<AudioProgramme::Place>("place");
        const Durations three = {1000, 1500, 500};
        QTest::newRow("start") << three << qint64(0) << AudioProgramme::Place{0, 0};
        QTest::newRow("inside the first clip") << three << qint64(999) << AudioProgramme::Place{0, 999};
        QTest::newRow("boundary belongs to the next clip") << three << qint64(1000) << AudioProgramme::Place{1, 0};
        QTest::newRow("inside the second clip") << three << qint64(1800) << AudioProgramme::Place{1, 800};
        QTest::newRow("second boundary") << three << qint64(2500) << AudioProgramme::Place{2, 0};
        QTest::newRow("the very end") << three << qint64(3000) << AudioProgramme::Place{2, 500};
        QTest::newRow("past the end is clamped") << three << qint64(99999) << AudioProgramme::Place{2, 500};
        QTest::newRow("before the start is clamped") << three << qint64(-40) << AudioProgramme::Place{0, 0};
        QTest::newRow("a single clip") << Durations{700} << qint64(350) << AudioProgramme::Place{0, 350};
        // Position 400 is both the end of clip 0 and the start of the 0-length clip 1, yet the
        // expected place is clip 2, offset 0: an empty clip is never the place of a position.
        QTest::newRow("an empty clip is skipped")
            << Durations{400, 0, 600} << qint64(400) << AudioProgramme::Place{2, 0};
    }
    void locatesPositions() {
        QFETCH(Durations, durations);
        QFETCH(qint64, position);
        QFETCH(AudioProgramme::Place, place);
        // Compares clip and offset one at a time, so Place needs no equality operator here.
        const AudioProgramme::Place found = programmeOf(durations).locate(position);
        QCOMPARE(found.clip, place.clip);
        QCOMPARE(found.offset, place.offset);
    }

    // While clip 1 is unknown, totalDuration reads 0 and clipStart(2) sums 1000 + 0. Once 1500 is
    // set, clipStart(2) is 1000 + 1500 = 2500, and clipStart(3), one past the last clip, equals
    // the total of 3000.
    void totalIsKnownOnlyWhenEveryClipIs() {
        AudioProgramme programme;
        programme.reset(3);
        programme.setClipDuration(0, 1000);
        programme.setClipDuration(2, 500);
        QVERIFY(!programme.durationsKnown());
        QCOMPARE(programme.totalDuration(), qint64(0));
        QCOMPARE(programme.clipStart(2), qint64(1000)); // the unknown clip counts as 0 meanwhile

        programme.setClipDuration(1, 1500);
        QVERIFY(programme.durationsKnown());
        QCOMPARE(programme.totalDuration(), qint64(3000));
        QCOMPARE(programme.clipStart(0), qint64(0));
        QCOMPARE(programme.clipStart(2), qint64(2500));
        QCOMPARE(programme.clipStart(3), qint64(3000));
    }

    // A reset to a smaller count drops the earlier durations, and setting index 5 when only 1 clip
    // exists leaves the programme still unknown.
    void resetForgetsTheDurations() {
        AudioProgramme programme = programmeOf({1000, 2000});
        programme.reset(1);
        QCOMPARE(programme.clipCount(), 1);
        QVERIFY(!programme.durationsKnown());
        programme.setClipDuration(5, 100); // out of range: ignored
        QVERIFY(!programme.durationsKnown());
    }
};

QTEST_GUILESS_MAIN(TestAudioProgramme)
#include "tst_audioprogramme.moc"
