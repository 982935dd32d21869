// The answer and score lists: one entry per label, ordered by label as text, and the count of correct answers, in
// which every entry counts 1 or 0 whatever a stored record holds.
#include "content/AnswerSheet.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {
// Parses test text into an array; text that is not valid JSON, or not an array, yields an empty
// array, so a mistyped row would compare against [] rather than fail here.
QJsonArray array(const char* json) {
    return QJsonDocument::fromJson(json).array();
}

// Takes each entry's "title" in list order; an entry without one gives an empty string, so the
// result holds one item per entry.
QStringList titles(const QJsonArray& list) {
    QStringList result;
    for (const QJsonValue& entry : list)
        result << entry[u"title"_s].toString();
    return result;
}
} // namespace

class AnswerSheetTest : public QObject {
    Q_OBJECT
private slots:
    void entriesAreOrderedByLabelAsText_data();
    void entriesAreOrderedByLabelAsText();
    void aNewEntryReplacesTheLabelsEntries();
    void totalCorrect_data();
    void totalCorrect();
    void listJsonWritesTitleFirst();
};

// Labels sort as text, character by character: "Question 10" comes before "Question 2" because '1'
// is less than '2', and "Question 100" comes before "Question 11" because its third digit '0' is
// less than '1'.
void AnswerSheetTest::entriesAreOrderedByLabelAsText_data() {
    QTest::addColumn<QStringList>("answered");
    QTest::addColumn<QStringList>("ordered");
    QTest::newRow("2, 10, 1") << QStringList{u"Question 2"_s, u"Question 10"_s, u"Question 1"_s}
                              << QStringList{u"Question 1"_s, u"Question 10"_s, u"Question 2"_s};
    QTest::newRow("100 before 11") << QStringList{u"Question 11"_s, u"Question 100"_s, u"Question 9"_s}
                                   << QStringList{u"Question 100"_s, u"Question 11"_s, u"Question 9"_s};
    QTest::newRow("already ordered") << QStringList{u"Question 1"_s, u"Question 2"_s}
                                     << QStringList{u"Question 1"_s, u"Question 2"_s};
}

// Each label is put once, in the row's given order, so the result shows that putEntry places each
// new entry by its label whatever order the list was built in.
void AnswerSheetTest::entriesAreOrderedByLabelAsText() {
    QFETCH(QStringList, answered);
    QFETCH(QStringList, ordered);
    QJsonArray answers;
    for (const QString& label : answered)
        answersheet::putEntry(answers, answersheet::answerEntry(label, 1));
    QCOMPARE(titles(answers), ordered);
}

void AnswerSheetTest::aNewEntryReplacesTheLabelsEntries() {
    // Lists that come back from a server may hold a label twice; a new answer leaves one entry for it.
    QJsonArray scores = array(R"([{"title":"Question 1","score":1},{"title":"Question 5","score":1},
                                  {"title":"Question 5","score":1},{"title":"Question 7","score":0}])");
    // The expected list keeps "Question 5" between 1 and 7 with only the new score 0, so both
    // older entries for that label are gone.
    answersheet::putEntry(scores, answersheet::scoreEntry(u"Question 5"_s, 0));
    QCOMPARE(scores, array(R"([{"title":"Question 1","score":1},{"title":"Question 5","score":0},
                               {"title":"Question 7","score":0}])"));
}

void AnswerSheetTest::totalCorrect_data() {
    QTest::addColumn<QByteArray>("scores");
    QTest::addColumn<QList<int>>("read"); // each entry's score as counted
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("logged"); // one line for a list holding any score other than 0 or 1
    QTest::newRow("empty") << QByteArray("[]") << QList<int>{} << 0 << false;
    QTest::newRow("mixed") << QByteArray(R"([{"title":"Q1","score":1},{"title":"Q2","score":0},
                                             {"title":"Q3","score":1}])")
                           << QList<int>{1, 0, 1} << 2 << false;
    // 1.0 and -0 compare equal to 1 and 0 as JSON numbers, so they count as those values and
    // nothing is logged.
    QTest::newRow("1.0 and -0 are 1 and 0")
        << QByteArray(R"([{"score":1.0},{"score":-0}])") << QList<int>{1, 0} << 1 << false;
    QTest::newRow("a fraction") << QByteArray(R"([{"score":1.5},{"score":1}])") << QList<int>{0, 1} << 1 << true;
    QTest::newRow("two") << QByteArray(R"([{"score":2},{"score":1}])") << QList<int>{0, 1} << 1 << true;
    QTest::newRow("negative") << QByteArray(R"([{"score":-1},{"score":1}])") << QList<int>{0, 1} << 1 << true;
    // Two scores of 2147483647 would already pass the int range if added together; each counts 0,
    // so the total stays 1.
    QTest::newRow("largest whole numbers")
        << QByteArray(R"([{"score":2147483647},{"score":2147483647},{"score":1}])") << QList<int>{0, 0, 1} << 1 << true;
    QTest::newRow("out of any range") << QByteArray(R"([{"score":1e300},{"score":-1e300}])") << QList<int>{0, 0} << 0
                                      << true;
    // Only a number equal to 0 or 1 is read as that value; text, a boolean, a missing score or an
    // entry that is not an object counts 0 and is logged like a bad number.
    QTest::newRow("score as text") << QByteArray(R"([{"title":"Q1","score":"1"}])") << QList<int>{0} << 0 << true;
    QTest::newRow("score true") << QByteArray(R"([{"title":"Q1","score":true}])") << QList<int>{0} << 0 << true;
    QTest::newRow("score missing") << QByteArray(R"([{"title":"Q1"}])") << QList<int>{0} << 0 << true;
    QTest::newRow("entry not an object") << QByteArray("[1,{\"score\":1}]") << QList<int>{0, 1} << 1 << true;
}

void AnswerSheetTest::totalCorrect() {
    QFETCH(QByteArray, scores);
    QFETCH(QList<int>, read);
    QFETCH(int, total);
    QFETCH(bool, logged);
    QStringList lines;
    // Log lines go into the local list until the sink is cleared after both readings, so the count
    // below covers only scoresOf and totalCorrect.
    setLogSink([&lines](const QString& line) { lines << line; });
    const QJsonArray list = array(scores.constData());
    QCOMPARE(answersheet::scoresOf(list), read);
    const int counted = answersheet::totalCorrect(list);
    setLogSink({});
    QCOMPARE(counted, total);
    QCOMPARE(lines.size(), logged ? 2 : 0); // one line per reading of the list
    if (logged)
        QVERIFY2(lines.first().startsWith("error score list: "), qPrintable(lines.first()));
}

// QJsonObject keeps its keys sorted, so Qt's own writer would put "choiceIndex" before "title";
// the expected bytes check that listToJson writes the title first with the entries in label order,
// and that an empty list gives [].
void AnswerSheetTest::listJsonWritesTitleFirst() {
    QJsonArray answers;
    answersheet::putEntry(answers, answersheet::answerEntry(u"Question 2"_s, 1));
    answersheet::putEntry(answers, answersheet::answerEntry(u"Question 1"_s, 3));
    QCOMPARE(answersheet::listToJson(answers),
             QByteArray(R"([{"title":"Question 1","choiceIndex":3},{"title":"Question 2","choiceIndex":1}])"));
    QCOMPARE(answersheet::listToJson({}), QByteArray("[]"));
}

QTEST_GUILESS_MAIN(AnswerSheetTest)
#include "AnswerSheetTest.moc"
