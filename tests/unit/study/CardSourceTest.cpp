// Which cards the records give: wrong and blank questions of an attempt, starred questions, saved words; and the
// keys that tell cards apart.
#include "study/CardSource.h"

#include <QJsonDocument>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

// Invalid JSON or a non-array gives an empty array; every row passes arrays.
QJsonArray array(const QByteArray& json) {
    return QJsonDocument::fromJson(json).array();
}

// Keeps card order, so comparisons also check the order fromAttempt produces.
QStringList labelsOf(const QList<ReviewCard>& cards) {
    QStringList labels;
    for (const ReviewCard& card : cards)
        labels << card.label;
    return labels;
}

} // namespace

class CardSourceTest : public QObject {
    Q_OBJECT
private slots:
    void attemptCards_data();
    void attemptCards();
    void starredQuestionsAndSavedWords();
    void keysTellCardsApart();
};

// Per the rows, cards come first from scores of 0 in score order, then from questionLabels that
// have no answer entry, in the test's order. For "wrong first": Question 3 scored 0 gives the
// first card, Question 1 scored 1 gives none, and the unanswered Questions 2 and 4 follow, giving
// Question 3, Question 2, Question 4.
void CardSourceTest::attemptCards_data() {
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QByteArray>("scores");
    QTest::addColumn<QStringList>("questionLabels");
    QTest::addColumn<QStringList>("cards");
    const QStringList q1to4{u"Question 1"_s, u"Question 2"_s, u"Question 3"_s, u"Question 4"_s};
    QTest::newRow("wrong answers, questions not known")
        << QByteArray(R"([{"title":"Question 1","choiceIndex":2},{"title":"Question 2","choiceIndex":4}])")
        << QByteArray(R"([{"title":"Question 1","score":1},{"title":"Question 2","score":0}])") << QStringList()
        << QStringList{u"Question 2"_s};
    QTest::newRow("wrong first, then blank in the test's order")
        << QByteArray(R"([{"title":"Question 3","choiceIndex":1},{"title":"Question 1","choiceIndex":2}])")
        << QByteArray(R"([{"title":"Question 3","score":0},{"title":"Question 1","score":1}])") << q1to4
        << QStringList{u"Question 3"_s, u"Question 2"_s, u"Question 4"_s};
    QTest::newRow("nothing answered: every question") << QByteArray("[]") << QByteArray("[]") << q1to4 << q1to4;
    QTest::newRow("all right") << QByteArray(R"([{"title":"Question 1","choiceIndex":2}])")
                               << QByteArray(R"([{"title":"Question 1","score":1}])") << QStringList{u"Question 1"_s}
                               << QStringList();
    // A label the service stored twice is one card.
    QTest::newRow("a wrong label twice")
        << QByteArray("[]") << QByteArray(R"([{"title":"Question 5","score":0},{"title":"Question 5","score":0}])")
        << QStringList() << QStringList{u"Question 5"_s};
    // An answer with no score entry was answered: not blank, and not known to be wrong.
    QTest::newRow("answered without a score")
        << QByteArray(R"([{"title":"Question 1","choiceIndex":3}])") << QByteArray("[]")
        << QStringList{u"Question 1"_s, u"Question 2"_s} << QStringList{u"Question 2"_s};
    // A score held as text or a title that is not text is ignored, so neither entry makes a card.
    QTest::newRow("score not a number, title not text")
        << QByteArray("[]") << QByteArray(R"([{"title":"Question 1","score":"0"},{"title":7,"score":0}])")
        << QStringList() << QStringList();
}

void CardSourceTest::attemptCards() {
    QFETCH(QByteArray, answers);
    QFETCH(QByteArray, scores);
    QFETCH(QStringList, questionLabels);
    QFETCH(QStringList, cards);
    const QList<ReviewCard> made =
        cardsource::fromAttempt(u"ETS-2024-T1"_s, u"Reading"_s, array(answers), array(scores), questionLabels);
    QCOMPARE(labelsOf(made), cards);
    // Every card must equal a question card built from the same source, section and label.
    for (const ReviewCard& card : made)
        QCOMPARE(card, ReviewCard::question(u"ETS-2024-T1"_s, u"Reading"_s, card.label));
    // An empty source id gives no cards, whatever the answers and scores.
    QVERIFY(cardsource::fromAttempt(QString(), u"Reading"_s, array(answers), array(scores), questionLabels).isEmpty());
}

void CardSourceTest::starredQuestionsAndSavedWords() {
    // Starred labels keep their first-seen order; the repeated Question 4 and the empty label are
    // dropped.
    const QList<ReviewCard> starred = cardsource::fromStarred(
        u"QuizRC-Part5-3"_s, u"Part 5"_s, {u"Question 4"_s, u"Question 9"_s, u"Question 4"_s, QString()});
    QCOMPARE(starred, (QList<ReviewCard>{ReviewCard::question(u"QuizRC-Part5-3"_s, u"Part 5"_s, u"Question 4"_s),
                                         ReviewCard::question(u"QuizRC-Part5-3"_s, u"Part 5"_s, u"Question 9"_s)}));
    // As with attempts, an empty source id gives no cards.
    QVERIFY(cardsource::fromStarred(QString(), u"Part 5"_s, {u"Question 4"_s}).isEmpty());

    // Words are trimmed and lower-cased before duplicates merge, and a blank entry is dropped, so
    // the five inputs give "invoice" then "ledger".
    const QList<ReviewCard> words =
        cardsource::fromSavedWords({u" Invoice"_s, u"invoice"_s, u"INVOICE "_s, u"   "_s, u"Ledger"_s});
    QCOMPARE(labelsOf(words), (QStringList{u"invoice"_s, u"ledger"_s}));
    QCOMPARE(words.first().kind, ReviewCard::Kind::word);
}

void CardSourceTest::keysTellCardsApart() {
    // A question wrong in an attempt and starred later is the same card.
    QCOMPARE(cardsource::fromAttempt(u"T1"_s, u"Reading"_s, {}, array(R"([{"title":"Question 7","score":0}])"))
                 .first()
                 .key(),
             cardsource::fromStarred(u"T1"_s, u"Reading"_s, {u"Question 7"_s}).first().key());
    // A key is a JSON array text of the kind and then the fields; a word's field is lower-cased.
    QCOMPARE(ReviewCard::word(u"Apple"_s).key(), uR"(["word","apple"])"_s);
    QCOMPARE(ReviewCard::question(u"T1"_s, u"Reading"_s, u"Question 7"_s).key(),
             uR"(["question","T1","Reading","Question 7"])"_s);
    // Texts that would run together if the fields were only joined stay apart.
    QVERIFY(ReviewCard::question(u"a"_s, u"b\",\"c"_s, u"d"_s).key() !=
            ReviewCard::question(u"a\",\"b"_s, u"c"_s, u"d"_s).key());
    // The kind leads the key, so a word and a question card never share one.
    QVERIFY(ReviewCard::word(u"question"_s).key() != ReviewCard::question(u"word"_s, QString(), QString()).key());
}

// No GUI is needed; only JSON and string handling run here.
QTEST_GUILESS_MAIN(CardSourceTest)
#include "CardSourceTest.moc"
