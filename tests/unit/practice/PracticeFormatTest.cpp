// How a Listening question is shown, by its section and its text; the pages narrowed to the wrong answers.
#include "practice/ListeningQuestionForm.h"
#include "practice/WrongAnswers.h"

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
};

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
    const ListeningQuestionForm form = ListeningQuestionForm::of(section, quizQuestion);
    QCOMPARE(form.questionLine, line);
    QCOMPARE(form.choiceCount, choices);
    QCOMPARE(form.showsPicture, picture);
}

namespace {

QVariantMap question(int number, int correct) {
    return {{"title", QString("Question %1").arg(number)}, {"correctChoiceIndex", correct}};
}

QVariantMap section(const QVariantList& questions) {
    return {{"audioLinkNoDirection", "nil"}, {"quizDetails", questions}};
}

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
    QCOMPARE(titlesOf(wronganswers::sections(sections, list)), pages);
    QCOMPARE(wronganswers::count(sections, list), count);
}

void PracticeFormatTest::wrongOnlyKeepsThePassage() {
    QVariantMap first = question(147, 1);
    first.insert("questionDescription", "Questions 147-148 refer to the following notice.");
    first.insert("imgURL1", "http://127.0.0.1:9/notice.png");
    first.insert("thaiImgURL1", "http://127.0.0.1:9/notice-th.png");
    QVariantMap second = question(148, 2);
    second.insert("questionDescription", "nil");
    second.insert("imgURL1", "nil");
    const QJsonArray answers = QJsonDocument::fromJson(R"([{"title":"Question 147","choiceIndex":1}])").array();
    const QVariantList shown = wronganswers::sections({section({first, second})}, answers);
    QCOMPARE(titlesOf(shown), QStringList{"Question 148"});
    const QVariantMap kept = shown.first().toMap().value("quizDetails").toList().first().toMap();
    QCOMPARE(kept.value("questionDescription"), first.value("questionDescription"));
    QCOMPARE(kept.value("imgURL1"), first.value("imgURL1"));
    QCOMPARE(kept.value("thaiImgURL1"), first.value("thaiImgURL1"));
    QCOMPARE(kept.value("correctChoiceIndex"), QVariant(2));
}

QTEST_GUILESS_MAIN(PracticeFormatTest)
#include "PracticeFormatTest.moc"
