// How a Listening question is shown, by its section and its text; the pages narrowed to the wrong answers or to
// the flagged questions; the blank count and the question map's cells.
#include "practice/ListeningQuestionForm.h"
#include "practice/QuestionPages.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QTest>

using namespace kobalin;

class PracticeFormatTest : public QObject {
    Q_OBJECT
private slots:
    void listeningQuestionForm_data();
    void listeningQuestionForm();
    void wrongOnly_data();
    void wrongOnly();
    void wrongOnlyKeepsThePassage();
    void flaggedOnlyKeepsThePassage();
    void blankAndFlaggedCounts();
    void mapCells_data();
    void mapCells();
};

// Part 1 always gets an empty line, four choices and a picture, whatever its text. Part 2 always
// gets the mark line, three choices and no picture. In the full Listening test, text that contains
// the mark line in the same case is shown as given with three choices. Any other text, including
// the mark line in lower case, gets four. Absent or null text gives an empty line and four
// choices.
void PracticeFormatTest::listeningQuestionForm_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariant>("quizQuestion");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("choices");
    QTest::addColumn<bool>("picture");

    const QString mark = "Mark your answer on your answer sheet";
    QTest::newRow("Part 1 ignores its text") << "Part 1" << QVariant("What is shown?") << "" << 4 << true;
    QTest::newRow("Part 2 whatever its text") << "Part 2" << QVariant("Where is it?") << mark << 3 << false;
    QTest::newRow("full test, mark line") << "Listening" << QVariant(mark) << mark << 3 << true;
    QTest::newRow("full test, mark line inside")
        << "Listening" << QVariant("7. " + mark + ".") << "7. " + mark + "." << 3 << true;
    QTest::newRow("full test, a question")
        << "Listening" << QVariant("Why is he late?") << "Why is he late?" << 4 << true;
    QTest::newRow("text absent") << "Part 3" << QVariant() << "" << 4 << true;
    QTest::newRow("text null") << "Part 4" << QVariant::fromValue(nullptr) << "" << 4 << true;
    QTest::newRow("mark line in other case") << "Listening" << QVariant(mark.toLower()) << mark.toLower() << 4 << true;
}

void PracticeFormatTest::listeningQuestionForm() {
    QFETCH(QString, section);
    QFETCH(QVariant, quizQuestion);
    QFETCH(QString, line);
    QFETCH(int, choices);
    QFETCH(bool, picture);
    // ListeningQuestionForm::of decides from the section name and the question text together, and
    // all three fields are checked in every row.
    const ListeningQuestionForm form = ListeningQuestionForm::of(section, quizQuestion);
    QCOMPARE(form.questionLine, line);
    QCOMPARE(form.choiceCount, choices);
    QCOMPARE(form.showsPicture, picture);
}

namespace {

// Builds a question map labelled "Question n", whose correct choice is compared directly with the
// choiceIndex values in the answer lists.
QVariantMap question(int number, int correct) {
    return {{"title", QString("Question %1").arg(number)}, {"correctChoiceIndex", correct}};
}

// Builds one page: its questions go under quizDetails, with audioLinkNoDirection set to "nil".
QVariantMap section(const QVariantList& questions) {
    return {{"audioLinkNoDirection", "nil"}, {"quizDetails", questions}};
}

// Reduces each page to its labels joined by commas, one string per page, so a whole page layout
// compares as one QStringList.
QStringList titlesOf(const QVariantList& sections) {
    QStringList titles;
    for (const QVariant& s : sections) {
        QStringList page;
        for (const QVariant& q : s.toMap().value("quizDetails").toList())
            page << q.toMap().value("title").toString();
        titles << page.join(',');
    }
    return titles;
}

} // namespace

// The fixed pages in wrongOnly have correct choices 2, 4, 1 and 3, 3. The first row answers
// Questions 1 and 4 rightly and Question 2 wrongly, and leaves 3 and 5 blank. Blanks count as
// wrong, so three questions remain over two pages. A page left with no question is dropped, and a
// choiceIndex given as text counts as blank.
void PracticeFormatTest::wrongOnly_data() {
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("count");
    QTest::newRow("right, wrong and blank")
        << QByteArray(R"([{"title":"Question 1","choiceIndex":2},{"title":"Question 2","choiceIndex":1},)"
                      R"({"title":"Question 4","choiceIndex":3}])")
        << QStringList{"Question 2,Question 3", "Question 5"} << 3;
    QTest::newRow("no answers: everything")
        << QByteArray("[]") << QStringList{"Question 1,Question 2,Question 3", "Question 4,Question 5"} << 5;
    QTest::newRow("all right: no pages")
        << QByteArray(R"([{"title":"Question 1","choiceIndex":2},{"title":"Question 2","choiceIndex":4},)"
                      R"({"title":"Question 3","choiceIndex":1},{"title":"Question 4","choiceIndex":3},)"
                      R"({"title":"Question 5","choiceIndex":3}])")
        << QStringList{} << 0;
    QTest::newRow("an unreadable entry counts as blank")
        << QByteArray(R"([{"title":"Question 1","choiceIndex":"2"},{"title":"Question 2","choiceIndex":4},)"
                      R"({"title":"Question 3","choiceIndex":1},{"title":"Question 4","choiceIndex":3},)"
                      R"({"title":"Question 5","choiceIndex":3}])")
        << QStringList{"Question 1"} << 1;
}

void PracticeFormatTest::wrongOnly() {
    QFETCH(QByteArray, answers);
    QFETCH(QStringList, pages);
    QFETCH(int, count);
    const QVariantList sections{section({question(1, 2), question(2, 4), question(3, 1)}),
                                section({question(4, 3), question(5, 3)})};
    const QJsonArray list = QJsonDocument::fromJson(answers).array();
    // wrongOnly and wrongCount must agree: the count equals the number of questions left on the
    // pages.
    QCOMPARE(titlesOf(questionpages::wrongOnly(sections, list)), pages);
    QCOMPARE(questionpages::wrongCount(sections, list), count);
}

// Question 147, answered rightly, is dropped. Question 148 has "nil" as its own description and
// image and no Thai image key. It is shown with 147's description, image and Thai image, while
// keeping its own correct index of 2.
void PracticeFormatTest::wrongOnlyKeepsThePassage() {
    QVariantMap first = question(147, 1);
    first.insert("questionDescription", "Questions 147-148 refer to the following notice.");
    first.insert("imgURL1", "http://127.0.0.1:9/notice.png");
    first.insert("thaiImgURL1", "http://127.0.0.1:9/notice-th.png");
    QVariantMap second = question(148, 2);
    second.insert("questionDescription", "nil");
    second.insert("imgURL1", "nil");
    const QJsonArray answers = QJsonDocument::fromJson(R"([{"title":"Question 147","choiceIndex":1}])").array();
    const QVariantList shown = questionpages::wrongOnly({section({first, second})}, answers);
    QCOMPARE(titlesOf(shown), QStringList{"Question 148"});
    const QVariantMap kept = shown.first().toMap().value("quizDetails").toList().first().toMap();
    QCOMPARE(kept.value("questionDescription"), first.value("questionDescription"));
    QCOMPARE(kept.value("imgURL1"), first.value("imgURL1"));
    QCOMPARE(kept.value("thaiImgURL1"), first.value("thaiImgURL1"));
    QCOMPARE(kept.value("correctChoiceIndex"), QVariant(2));
}

// Only flagged labels found on the pages are kept, in page order rather than flag order, so
// Question 2 comes before Question 149. Question 149 carries the description and image of Question
// 147, the first question on its page, although 147 itself is not flagged. The flag on Question 7
// is not counted, and an empty flag list gives no pages.
void PracticeFormatTest::flaggedOnlyKeepsThePassage() {
    QVariantMap first = question(147, 1);
    first.insert("questionDescription", "Questions 147-149 refer to the following notice.");
    first.insert("imgURL1", "http://127.0.0.1:9/notice.png");
    const QVariantList sections{section({question(1, 1), question(2, 1)}),
                                section({first, question(148, 2), question(149, 2)})};
    // A flag on a question no page holds (another test's) is ignored.
    const QStringList flags{"Question 149", "Question 2", "Question 7"};
    const QVariantList shown = questionpages::flaggedOnly(sections, flags);
    QCOMPARE(titlesOf(shown), (QStringList{"Question 2", "Question 149"}));
    const QVariantMap kept = shown.at(1).toMap().value("quizDetails").toList().first().toMap();
    QCOMPARE(kept.value("questionDescription"), first.value("questionDescription"));
    QCOMPARE(kept.value("imgURL1"), first.value("imgURL1"));
    QCOMPARE(questionpages::flaggedCount(sections, flags), 2);
    QVERIFY(questionpages::flaggedOnly(sections, {}).isEmpty());
}

// Of the four questions, Questions 2 and 4 have no entry and Question 3's choice is text. That
// gives three blanks, listed in page order. The entry for Question 9 matches no question and adds
// nothing. With no answers all four are blank, and with no pages the count is 0.
void PracticeFormatTest::blankAndFlaggedCounts() {
    const QVariantList sections{section({question(1, 2), question(2, 4), question(3, 1)}), section({question(4, 3)})};
    // A wrong answer is not blank; an entry without a readable choice is.
    const QJsonArray answers = QJsonDocument::fromJson(R"([{"title":"Question 1","choiceIndex":1},)"
                                                       R"({"title":"Question 3","choiceIndex":"2"},)"
                                                       R"({"title":"Question 9","choiceIndex":2}])")
                                   .array();
    QCOMPARE(questionpages::blankCount(sections, answers), 3);
    QCOMPARE(questionpages::blankLabels(sections, answers), QStringList({"Question 2", "Question 3", "Question 4"}));
    QCOMPARE(questionpages::blankCount(sections, {}), 4);
    QCOMPARE(questionpages::blankCount({}, answers), 0);
}

// Each cell's number comes from its label, and its page is the 0-based index of the page holding
// it. A label without a number takes its 1-based position, here 1 for Warm-up. Questions 36 and 38
// are answered and Questions 37 and 38 are flagged, which decides the wording of each name.
void PracticeFormatTest::mapCells_data() {
    QTest::addColumn<QVariantList>("sections");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("pages");
    const QVariantList twoPages{section({question(36, 1), question(37, 1)}), section({question(38, 1)})};
    QTest::newRow("numbers from the labels, pages in order")
        << twoPages << QStringList{"ข้อ 36 ตอบแล้ว", "ข้อ 37 ยังไม่ได้ตอบ, ติดธง", "ข้อ 38 ตอบแล้ว, ติดธง"}
        << QList<int>{0, 0, 1};
    const QVariantList unnumbered{section({QVariantMap{{"title", "Warm-up"}}, question(37, 1)})};
    QTest::newRow("a label without a number takes its place")
        << unnumbered << QStringList{"ข้อ 1 ยังไม่ได้ตอบ", "ข้อ 37 ยังไม่ได้ตอบ, ติดธง"} << QList<int>{0, 0};
    QTest::newRow("no pages") << QVariantList{} << QStringList{} << QList<int>{};
}

void PracticeFormatTest::mapCells() {
    QFETCH(QVariantList, sections);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, pages);
    const QJsonArray answers = QJsonDocument::fromJson(R"([{"title":"Question 36","choiceIndex":1},)"
                                                       R"({"title":"Question 38","choiceIndex":4}])")
                                   .array();
    // The same answers and flags are used in every row; only the pages change.
    const QVariantList cells = questionpages::mapCells(sections, answers, {"Question 37", "Question 38"});
    QStringList shownNames;
    QList<int> shownPages;
    for (const QVariant& cell : cells) {
        const QVariantMap map = cell.toMap();
        shownNames << map.value("name").toString();
        shownPages << map.value("page").toInt();
        // The answered and flagged fields must match the name's wording. A cell is answered
        // exactly when its name contains the answered phrase, and flagged exactly when its name
        // ends with the flag suffix.
        QCOMPARE(map.value("answered").toBool(), map.value("name").toString().contains("ตอบแล้ว"));
        QCOMPARE(map.value("flagged").toBool(), map.value("name").toString().endsWith(", ติดธง"));
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownPages, pages);
}

QTEST_GUILESS_MAIN(PracticeFormatTest)
#include "PracticeFormatTest.moc"
