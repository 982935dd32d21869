// The host's texture atlas size: 512 x 512 unless the user chose a size.
#include "TextureAtlas.h"

#include <QTest>

using namespace kobalin;

class TextureAtlasTest : public QObject {
    Q_OBJECT
private slots:
    void limitsTheAtlasUnlessTheUserChose_data();
    void limitsTheAtlasUnlessTheUserChose();
};

void TextureAtlasTest::limitsTheAtlasUnlessTheUserChose_data() {
    // The null and empty arrays must stay apart: the empty row below sets each variable to
    // nothing, and that must still fall back to 512.
    QTest::addColumn<QByteArray>("userWidth"); // a null value: not set
    QTest::addColumn<QByteArray>("userHeight");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QByteArray>("height");
    QTest::newRow("not set") << QByteArray() << QByteArray() << QByteArray("512") << QByteArray("512");
    QTest::newRow("set empty, as Qt ignores it")
        << QByteArray("") << QByteArray("") << QByteArray("512") << QByteArray("512");
    // Each side is decided on its own: the chosen width of 4096 stays while the height that was
    // not set falls to 512.
    QTest::newRow("the user's width only")
        << QByteArray("4096") << QByteArray() << QByteArray("4096") << QByteArray("512");
    QTest::newRow("the user's size") << QByteArray("2048") << QByteArray("1024") << QByteArray("2048")
                                     << QByteArray("1024");
}

void TextureAtlasTest::limitsTheAtlasUnlessTheUserChose() {
    QFETCH(QByteArray, userWidth);
    QFETCH(QByteArray, userHeight);
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, height);
    // isNull rather than isEmpty decides here, so the empty row really sets both variables to an
    // empty value instead of clearing them.
    for (const auto& [variable, value] : {std::pair{atlasWidthVariable, userWidth}, {atlasHeightVariable, userHeight}})
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);

    // limitTextureAtlas reads and writes the same two variables, so the result is checked in the
    // environment rather than in a return value.
    limitTextureAtlas();

    QCOMPARE(qgetenv(atlasWidthVariable), width);
    QCOMPARE(qgetenv(atlasHeightVariable), height);
}

QTEST_GUILESS_MAIN(TextureAtlasTest)
#include "TextureAtlasTest.moc"
