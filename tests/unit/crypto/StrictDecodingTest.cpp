// Strict hexadecimal and Base64 decoding: everything Qt's lenient decoders would let through must fail.
#include "crypto/StrictDecoding.h"

#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

// Each row pairs an input with whether it must decode and, if so, the exact bytes. A failure must
// also fill the error text.
class StrictDecodingTest : public QObject {
    Q_OBJECT
private slots:
    void hex_data();
    void hex();
    void base64_data();
    void base64();
    void base64RoundTrip();
};

void StrictDecodingTest::hex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    // The explicit length 4 keeps the leading NUL byte, where the plain char* constructor would
    // stop.
    QTest::newRow("lower case") << u"00ff7f10"_s << true << QByteArray("\x00\xff\x7f\x10", 4);
    QTest::newRow("upper case") << u"ABCDEF"_s << true << QByteArray("\xab\xcd\xef");
    // Empty text is valid and decodes to no bytes.
    QTest::newRow("empty") << QString() << true << QByteArray();
    QTest::newRow("odd length") << u"abc"_s << false << QByteArray();
    // QByteArray::fromHex skips invalid characters; the strict decoder must refuse the "-"
    // instead.
    QTest::newRow("junk Qt would skip") << u"a-bc"_s << false << QByteArray();
    QTest::newRow("space") << u"ab cd "_s << false << QByteArray();
    QTest::newRow("0x prefix") << u"0xab"_s << false << QByteArray();
    QTest::newRow("letter past f") << u"0g"_s << false << QByteArray();
    // Full-width digits count as digits in Unicode but not as hex here.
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
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no padding needed") << QByteArray("QUJD") << true << QByteArray("ABC");
    QTest::newRow("one pad") << QByteArray("QUI=") << true << QByteArray("AB");
    QTest::newRow("two pads") << QByteArray("QQ==") << true << QByteArray("A");
    // Covers the two non-letter characters of the standard alphabet.
    QTest::newRow("plus and slash") << QByteArray("+/+/") << true << QByteArray("\xfb\xff\xbf");
    QTest::newRow("missing padding") << QByteArray("QUI") << false << QByteArray();
    QTest::newRow("single character") << QByteArray("Q") << false << QByteArray();
    // Five characters, so the length is not a multiple of 4.
    QTest::newRow("too much padding") << QByteArray("QUJD=") << false << QByteArray();
    QTest::newRow("padding in the middle") << QByteArray("QQ==QUJD") << false << QByteArray();
    QTest::newRow("space") << QByteArray("QU I") << false << QByteArray();
    QTest::newRow("line break") << QByteArray("QUJD\nQUJD") << false << QByteArray();
    // The URL-safe alphabet's '-' and '_' are refused.
    QTest::newRow("URL alphabet") << QByteArray("-_-_") << false << QByteArray();
    QTest::newRow("non-ASCII") << QByteArray("QU\xe9=") << false << QByteArray();
    QTest::newRow("two quads, padded") << QByteArray("QUJDQQ==") << true << QByteArray("ABCA");
    QTest::newRow("only padding") << QByteArray("====") << false << QByteArray();
    QTest::newRow("three pads") << QByteArray("Q===") << false << QByteArray();
    // The length of 8 is fine, but padding may only end the last quad, and here it ends the first.
    QTest::newRow("padding in the first quad") << QByteArray("QQ==QQ==") << false << QByteArray();
    QTest::newRow("pad then letter") << QByteArray("QQ=A") << false << QByteArray();
    // The explicit length 4 puts a NUL inside the text. It must count as a bad character, not as
    // the end.
    QTest::newRow("NUL character") << QByteArray("QUJ\0", 4) << false << QByteArray();
}

void StrictDecodingTest::base64() {
    QFETCH(QByteArray, text);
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

void StrictDecodingTest::base64RoundTrip() {
    // Every length from 0 to 3 full quads and both padded endings, over all byte values.
    QByteArray bytes;
    // 37 is odd, so i * 37 taken modulo 256 visits every byte value once in any 256 consecutive
    // steps, and 300 steps cover them all.
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i * 37 + 11));
    // Steps by 1 up to 40, then by 37: lengths 0 to 40, then 77, 114, ... 299. The first 41
    // lengths hit every remainder modulo 3, so both padded endings are covered many times.
    for (qsizetype length = 0; length <= bytes.size(); length += (length < 40 ? 1 : 37)) {
        const QByteArray original = bytes.first(length);
        const auto decoded = decodeBase64Strict(original.toBase64(), nullptr);
        QVERIFY2(decoded, qPrintable(QString::number(length)));
        QCOMPARE(*decoded, original);
    }
}

QTEST_GUILESS_MAIN(StrictDecodingTest)
#include "StrictDecodingTest.moc"
