// The words of a passage and the word-list filter.
#include "vocab/VocabWords.h"

#include <QTest>

using namespace kobalin;

class VocabWordsTest : public QObject {
    Q_OBJECT
private slots:
    // Text is split on single spaces; a piece is kept only if it is made wholly of unaccented
    // Latin letters, and it is then lower-cased. Stop words such as "the", "a" and "I" are
    // dropped, and later repeats are removed.
    void createListOfWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("articles go") << "The cat saw the dog" << QStringList{"cat", "saw", "dog"};
        QTest::newRow("stop words in a row") << "I a cat" << QStringList{"cat"};
        QTest::newRow("punctuated pieces dropped whole") << "Mr. Smith's car, it" << QStringList{"it"};
        QTest::newRow("repeats in any case") << "Go go GO" << QStringList{"go"};
        QTest::newRow("no letters-only piece") << "1999 $5.00 ... 42" << QStringList{};
        // A line break does not separate words: "first\nsecond" is one piece containing a newline,
        // so it is dropped whole.
        QTest::newRow("line break joins two words") << "first\nsecond word" << QStringList{"word"};
        QTest::newRow("piece ending in a line break") << "first\n second" << QStringList{"second"};
        QTest::newRow("text ending in a line break") << "last word\n" << QStringList{"last"};
        // Two spaces produce an empty piece between them, and that piece yields no word.
        QTest::newRow("two spaces give an empty piece") << "left  right" << QStringList{"left", "right"};
        QTest::newRow("capitalised stop words") << "An Apple The Pear A Plum" << QStringList{"apple", "pear", "plum"};
        QTest::newRow("digits, hyphens, non-Latin letters") << "B2B e-mail café ข้อสอบ ok" << QStringList{"ok"};
        // The "A" lower-cases to the stop word "a" and is removed; repeats of "b" and "c" keep the
        // position of their first appearance.
        QTest::newRow("order of first appearance") << "b a c b A d c" << QStringList{"b", "c", "d"};
        // "ticket.Please" is a single piece and is dropped because of the dot.
        QTest::newRow("pieces glued without a space") << "ticket.Please buy" << QStringList{"buy"};
        QTest::newRow("empty text") << "" << QStringList{};
    }
    void createListOfWord() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(VocabWords::createListOfWord(text), words);
    }

    // The query is trimmed, and a query that is empty after trimming shows every word. Otherwise
    // each word containing the query, ignoring case, is shown in input order, so "Budget" and
    // "budget" both appear.
    void filterWords_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing typed") << "" << QStringList{"agenda", "Budget", "audit", "budget"};
        QTest::newRow("only spaces") << "   " << QStringList{"agenda", "Budget", "audit", "budget"};
        // "DG" matches the "dg" inside both spellings of budget.
        QTest::newRow("part of a word, any case") << "DG" << QStringList{"Budget", "budget"};
        QTest::newRow("spaces around the query") << " au " << QStringList{"audit"};
        QTest::newRow("no match") << "zz" << QStringList{};
    }
    void filterWords() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        QCOMPARE(VocabWords::filterWords({"agenda", "Budget", "audit", "budget"}, query), shown);
    }
};

QTEST_GUILESS_MAIN(VocabWordsTest)
#include "VocabWordsTest.moc"
