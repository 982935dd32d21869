// The rules of the quiz screens: which quizzes a part's list offers and in what order, the quiz identifier of a
// catalogue link, how a finished quiz is labelled and counted, and what the test bar of a quiz is given.
#include "quiz/QuizRules.h"
#include "KobalinSettings.h"
#include "practice/Scoring.h"
#include "quiz/GetQuiz.h"
#include "quiz/QuizList.h"

#include <QTest>

#include <chrono>

using namespace kobalin;
using quizrules::Section;

namespace {

// The defaults fill section and link, so a row only sets what it varies. Per the rows, a null
// QString for section or link counts as missing, while an empty but non-null one, as in the last
// row, does not.
TitlePageDataModel quiz(std::optional<qint64> number, const QString& id, const QString& section = "Part 5",
                        const QString& link = "L") {
    TitlePageDataModel model;
    model.quizNumber = number;
    model.quizContestID = id;
    model.testSection = section;
    model.quizLink = link;
    return model;
}

// Each inner list is one attempt: score i goes to "Question i+1" and each answer is choice 2. {{1,
// 0, 1, 1}} gives one attempt of four scores, and an empty list gives a record with no attempt.
FinishQuizModel finished(const QString& id, const QList<QList<int>>& attempts = {}) {
    FinishQuizModel model;
    model.id = id;
    for (const QList<int>& scores : attempts) {
        AnswerRecordModel attempt;
        for (qsizetype i = 0; i < scores.size(); ++i) {
            const QString title = QStringLiteral("Question %1").arg(i + 1);
            attempt.lisofscore.append(QJsonObject{{"title", title}, {"score", scores.at(i)}});
            attempt.lisofanswer.append(QJsonObject{{"title", title}, {"choiceIndex", 2}});
        }
        model.data.timestamp.append(attempt);
    }
    return model;
}

// A section of `count` questions whose clips are "clip 1", "clip 2", ...
Section section(int count, int first = 1) {
    // This is the only audio partQuizClips is expected to return for a part quiz.
    Section made;
    made.audioLinkNoDirection = QStringLiteral("programme without directions");
    for (int i = 0; i < count; ++i) {
        Questions question;
        question.title = QStringLiteral("Question %1").arg(first + i);
        question.questionAudio = QStringLiteral("clip %1").arg(first + i);
        made.quizDetails.append(question);
    }
    return made;
}

QStringList idsOf(const QList<TitlePageDataModel>& quizzes) {
    QStringList ids;
    for (const TitlePageDataModel& model : quizzes)
        ids << model.quizContestID;
    return ids;
}

// Same joining as above: no separator, so paths begin with a slash.
QString legacy(const char* path) {
    return QString::fromUtf8(settings::legacyContentBaseUrl) + QLatin1String(path);
}

} // namespace

class QuizRulesTest : public QObject {
    Q_OBJECT
private slots:
    void quizzesToTake_data();
    void quizzesToTake();
    void quizIdentifier_data();
    void quizIdentifier();
    void shownQuizNumber_data();
    void shownQuizNumber();
    void correctAnswersOfTheFirstAttempt_data();
    void correctAnswersOfTheFirstAttempt();
    void readingClock_data();
    void readingClock();
    void quizFromTestClips_data();
    void quizFromTestClips();
    void partQuizPlaysTheProgrammeWithoutDirections();
    void quizFromTestCards();
};

// Expected behaviour: quizzes sorted by quizNumber ascending, ties kept in catalogue order,
// finished ids removed only on an exact match, and entries missing a number, section or link
// dropped with one line each, in catalogue order.
void QuizRulesTest::quizzesToTake_data() {
    QTest::addColumn<QList<TitlePageDataModel>>("titles");
    QTest::addColumn<QStringList>("finishedIds");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("leftOut");
    const QList<TitlePageDataModel> threeTwoOne{quiz(3, "Q-3"), quiz(1, "Q-1"), quiz(2, "Q-2")};

    QTest::newRow("3, 1, 2 in quiz order")
        << threeTwoOne << QStringList() << QStringList{"Q-1", "Q-2", "Q-3"} << QStringList();
    QTest::newRow("first and third finished") << QList{quiz(1, "Q-1"), quiz(2, "Q-2"), quiz(3, "Q-3")}
                                              << QStringList{"Q-1", "Q-3"} << QStringList{"Q-2"} << QStringList();
    // "q-1" differs in case, "Q-2 " has a trailing space and "Q" is only a prefix, so neither quiz
    // counts as finished.
    QTest::newRow("ids only resembling a finished one")
        << QList{quiz(1, "Q-1"), quiz(2, "Q-2")} << QStringList{"q-1", "Q-2 ", "Q"} << QStringList{"Q-1", "Q-2"}
        << QStringList();
    QTest::newRow("every quiz finished") << threeTwoOne << QStringList{"Q-1", "Q-2", "Q-3"} << QStringList()
                                         << QStringList();
    QTest::newRow("same number keeps catalogue order") << QList{quiz(2, "B"), quiz(1, "A"), quiz(2, "C")}
                                                       << QStringList() << QStringList{"A", "B", "C"} << QStringList();
    // Both "Q-1" and "no section" have number 1, but only the complete entry survives; the lines
    // follow catalogue order, not quiz order.
    QTest::newRow("entries missing a field are left out")
        << QList{quiz(2, "Q-2"), quiz(std::nullopt, "no number"), quiz(1, "no section", QString()),
                 quiz(3, "no link", "Part 5", QString()), quiz(1, "Q-1")}
        << QStringList() << QStringList{"Q-1", "Q-2"}
        << QStringList{R"(quiz "no number" has no quizNumber; left out of the list)",
                       R"(quiz "no section" has no testSection; left out of the list)",
                       R"(quiz "no link" has no quizLink; left out of the list)"};
    QTest::newRow("an empty description is still a description")
        << QList{quiz(1, "Q-1", "")} << QStringList() << QStringList{"Q-1"} << QStringList();
}

// Finished records are built from ids alone, with no attempts; the lines out-parameter collects
// one message per entry left out.
void QuizRulesTest::quizzesToTake() {
    QFETCH(QList<TitlePageDataModel>, titles);
    QFETCH(QStringList, finishedIds);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, leftOut);
    QList<FinishQuizModel> records;
    for (const QString& id : finishedIds)
        records << finished(id);
    QStringList lines;
    QCOMPARE(idsOf(kobalin::quizzesToTake(titles, records, &lines)), expected);
    QCOMPARE(lines, leftOut);
}

// The identifier is the link with the legacy base plus "/addNew/" removed for Listening, or plus
// "/addNewReading/" for Reading; a prefix for the other part or another server is left in place.
// Every occurrence is removed, so two joined links ending in A and B give "AB".
void QuizRulesTest::quizIdentifier_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<TestPart>("section");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("Listening prefix") << legacy("/addNew/LC-Quiz-P2-1") << TestPart::listening << "LC-Quiz-P2-1";
    QTest::newRow("Reading prefix") << legacy("/addNewReading/RC-Quiz-P6-3") << TestPart::reading << "RC-Quiz-P6-3";
    QTest::newRow("no prefix") << "LC-Quiz-P2-1" << TestPart::listening << "LC-Quiz-P2-1";
    QTest::newRow("another server's prefix") << "https://elsewhere.example/addNew/LC-Quiz-P2-1" << TestPart::listening
                                             << "https://elsewhere.example/addNew/LC-Quiz-P2-1";
    QTest::newRow("Reading link of a Listening quiz")
        << legacy("/addNewReading/RC-Quiz-P6-3") << TestPart::listening << legacy("/addNewReading/RC-Quiz-P6-3");
    QTest::newRow("Listening prefix on a Reading quiz")
        << legacy("/addNew/RC-Quiz-P6-3") << TestPart::reading << legacy("/addNew/RC-Quiz-P6-3");
    QTest::newRow("every occurrence") << legacy("/addNew/A") + legacy("/addNew/B") << TestPart::listening << "AB";
}

void QuizRulesTest::quizIdentifier() {
    QFETCH(QString, link);
    QFETCH(TestPart, section);
    QFETCH(QString, identifier);
    QCOMPARE(GetQuiz::quizIdentifier(link, section, QString::fromUtf8(settings::legacyContentBaseUrl)), identifier);
}

// Ids longer than eleven characters lose their first eleven: "LC-Quiz-P4-12" has 13, so "12" is
// shown. Ids of eleven or fewer, including the empty one, are shown unchanged.
void QuizRulesTest::shownQuizNumber_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    QTest::newRow("eleven characters, then 12") << "LC-Quiz-P4-12"
                                                << "12";
    QTest::newRow("any eleven characters") << "abcdefghijk7"
                                           << "7";
    QTest::newRow("shorter than eleven") << "Quiz-7"
                                         << "Quiz-7";
    QTest::newRow("exactly eleven") << "LC-Quiz-P4-"
                                    << "LC-Quiz-P4-";
    QTest::newRow("empty") << ""
                           << "";
}

void QuizRulesTest::shownQuizNumber() {
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QCOMPARE(quizrules::shownQuizNumber(id), shown);
}

// The correct count is the sum of the first attempt's scores: {1, 0, 1, 1} gives 3, and with {0,
// 1} then {1, 1} only the first counts, giving 1.
void QuizRulesTest::correctAnswersOfTheFirstAttempt_data() {
    QTest::addColumn<FinishQuizModel>("record");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("hasAttempt");
    QTest::newRow("scores 1, 0, 1, 1") << finished("Q", {{1, 0, 1, 1}}) << 3 << true;
    QTest::newRow("only the first attempt counts") << finished("Q", {{0, 1}, {1, 1}}) << 1 << true;
    QTest::newRow("no attempt") << finished("Q") << 0 << false;
    FinishQuizModel unreadable = finished("Q", {{1}});
    // The score becomes the string "1"; it counts as 0, yet the attempt still exists.
    unreadable.data.timestamp[0].lisofscore = QJsonArray{QJsonObject{{"title", "Question 1"}, {"score", "1"}}};
    QTest::newRow("a score that is not a number") << unreadable << 0 << true;
}

void QuizRulesTest::correctAnswersOfTheFirstAttempt() {
    QFETCH(FinishQuizModel, record);
    QFETCH(int, correct);
    QFETCH(bool, hasAttempt);
    QCOMPARE(quizrules::correctAnswers(record), correct);
    QCOMPARE(quizrules::firstAttempt(record).has_value(), hasAttempt);
}

// Reading allows 40 seconds per question: 5 questions give 200 s, shown as 00:03:20, and 10 give
// 400 s, shown as 00:06:40.
void QuizRulesTest::readingClock_data() {
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("clock");
    QTest::newRow("5 questions") << 5 << "00:03:20";
    QTest::newRow("4 questions") << 4 << "00:02:40";
    QTest::newRow("10 questions") << 10 << "00:06:40";
}

void QuizRulesTest::readingClock() {
    QFETCH(int, questions);
    QFETCH(QString, clock);
    const int seconds = quizrules::readingSeconds(section(questions));
    QCOMPARE(seconds, 40 * questions);
    QCOMPARE(scoring::timeDurationToString(std::chrono::seconds(seconds)), clock);
    // The runner of a part quiz clocks its first section; later sections do not count.
    QCOMPARE(quizrules::runnerInput({section(questions), section(7)}, {}).value("secondsAllowed").toInt(), seconds);
}

// Per the rows, sections of one, four and six questions give each question's clip, while a group
// of three gives only the clip of its first question.
void QuizRulesTest::quizFromTestClips_data() {
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("clips");
    QTest::newRow("questions 1-6") << 6 << 1 << QStringList{"clip 1", "clip 2", "clip 3", "clip 4", "clip 5", "clip 6"};
    QTest::newRow("four questions") << 4 << 7 << QStringList{"clip 7", "clip 8", "clip 9", "clip 10"};
    QTest::newRow("a group of three") << 3 << 32 << QStringList{"clip 32"};
    QTest::newRow("one question") << 1 << 5 << QStringList{"clip 5"};
}

void QuizRulesTest::quizFromTestClips() {
    QFETCH(int, questions);
    QFETCH(int, first);
    QFETCH(QStringList, clips);
    QCOMPARE(quizrules::quizFromTestClips(section(questions, first)), clips);
}

void QuizRulesTest::partQuizPlaysTheProgrammeWithoutDirections() {
    // Two sections that share the same programme give a single clip, and no sections give none.
    QCOMPARE(quizrules::partQuizClips({section(6), section(3)}), QStringList{"programme without directions"});
    QCOMPARE(quizrules::partQuizClips({}), QStringList());
    // With no sections the runner input still has both keys: an empty sections list and 0 seconds.
    const QVariantMap empty = quizrules::runnerInput({}, {});
    QCOMPARE(empty.value("sections").toList().size(), 0);
    QCOMPARE(empty.value("secondsAllowed").toInt(), 0);
}

// Section 35-37 has a record and section 7-14 does not, which lets each card list show what it is
// built from.
void QuizRulesTest::quizFromTestCards() {
    const QList sections{section(3, 32), section(3, 35)};
    const QList records{finished("Question 35 - Question 37", {{1, 0, 1}}), finished("Question 7 - Question 14")};

    // Without showDone, one card per section in section order, the taken 35-37 included, so the
    // filtering by record happens elsewhere. The first card's input holds its one section, 3 × 40
    // = 120 seconds and the one clip of a three-question section.
    const QVariantList notDone = quizrules::quizFromTestCards(sections, records, false);
    QCOMPARE(notDone.size(), 2);
    QCOMPARE(notDone.at(0).toMap().value("title").toString(), QString("Question 32 - Question 34"));
    const QVariantMap input = notDone.at(0).toMap().value("input").toMap();
    QCOMPARE(input.value("sections").toList().size(), 1);
    QCOMPARE(input.value("secondsAllowed").toInt(), 120);
    QCOMPARE(input.value("links").toStringList(), QStringList{"clip 32"});

    // Done: one card per record, in record order; a record whose section is not among those given has no input.
    const QVariantList done = quizrules::quizFromTestCards({section(3, 35)}, records, true);
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0).toMap().value("title").toString(), QString("Question 35 - Question 37"));
    // The record's first attempt {1, 0, 1} gives 2 correct, and its section is among those given,
    // so the card keeps an input with that section's clip.
    QCOMPARE(done.at(0).toMap().value("correct").toInt(), 2);
    QCOMPARE(done.at(0).toMap().value("input").toMap().value("links").toStringList(), QStringList{"clip 35"});
    QCOMPARE(done.at(1).toMap().value("title").toString(), QString("Question 7 - Question 14"));
    // A record with no attempt counts 0 correct.
    QCOMPARE(done.at(1).toMap().value("correct").toInt(), 0);
    QVERIFY(!done.at(1).toMap().contains("input"));
}

QTEST_MAIN(QuizRulesTest)
#include "QuizRulesTest.moc"
