// How a Listening question is shown, by its section and its text.
#include "practice/ListeningQuestionForm.h"

#include <QTest>

using namespace kobalin;

class PracticeFormatTest : public QObject {
    Q_OBJECT
private slots:
    void listeningQuestionForm_data();
    void listeningQuestionForm();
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

QTEST_GUILESS_MAIN(PracticeFormatTest)
#include "PracticeFormatTest.moc"
