// Strict hexadecimal and Base64 decoding: everything Qt's lenient decoders would let through must fail.
#include "crypto/StrictDecoding.h"

#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

class StrictDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void hex_data();
    void hex();
    void base64_data();
    void base64();
};

void StrictDecodingTest::hex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lower case") << u"00ff7f10"_s << true << QByteArray("\x00\xff\x7f\x10", 4);
    QTest::newRow("upper case") << u"ABCDEF"_s << true << QByteArray("\xab\xcd\xef");
    QTest::newRow("empty") << QString() << true << QByteArray();
    QTest::newRow("odd length") << u"abc"_s << false << QByteArray();
    QTest::newRow("junk Qt would skip") << u"a-bc"_s << false << QByteArray();
    QTest::newRow("space") << u"ab cd "_s << false << QByteArray();
    QTest::newRow("0x prefix") << u"0xab"_s << false << QByteArray();
    QTest::newRow("letter past f") << u"0g"_s << false << QByteArray();
    QTest::newRow("full-width digit") << u"\uff10\uff11"_s << false << QByteArray();
}

void StrictDecodingTest::hex() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, bytes);
    QString error;
    const auto result = decodeHexStrict(text, &error);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, bytes);
    else
        QVERIFY(!error.isEmpty());
}

void StrictDecodingTest::base64_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no padding needed") << u"QUJD"_s << true << QByteArray("ABC");
    QTest::newRow("one pad") << u"QUI="_s << true << QByteArray("AB");
    QTest::newRow("two pads") << u"QQ=="_s << true << QByteArray("A");
    QTest::newRow("plus and slash") << u"+/+/"_s << true << QByteArray("\xfb\xff\xbf");
    QTest::newRow("missing padding") << u"QUI"_s << false << QByteArray();
    QTest::newRow("single character") << u"Q"_s << false << QByteArray();
    QTest::newRow("too much padding") << u"QUJD="_s << false << QByteArray();
    QTest::newRow("padding in the middle") << u"QQ==QUJD"_s << false << QByteArray();
    QTest::newRow("space") << u"QU I"_s << false << QByteArray();
    QTest::newRow("line break") << u"QUJD\nQUJD"_s << false << QByteArray();
    QTest::newRow("URL alphabet") << u"-_-_"_s << false << QByteArray();
    QTest::newRow("non-ASCII") << u"QU\u00e9="_s << false << QByteArray();
}

void StrictDecodingTest::base64() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, bytes);
    QString error;
    const auto result = decodeBase64Strict(text, &error);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, bytes);
    else
        QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(StrictDecodingTest)
#include "StrictDecodingTest.moc"
