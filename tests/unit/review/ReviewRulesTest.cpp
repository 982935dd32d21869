// The text rules of the answer review and the saved answers: the review's label, choices and clip, the vocabulary
// text, the key of a saved question, and the saved-answer groups.
#include "KobalinSettings.h"
#include "records/FavAnswerModel.h"
#include "records/FavAnswerProvider.h"
#include "records/GetFavAnswerDetail.h"
#include "review/ReviewText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

namespace {

// Copies the given members and then sets "choice" to the given map, even when that map is empty,
// so every row carries a "choice" entry. For example, question({}) yields a map holding only an
// empty "choice".
QVariantMap question(const QVariantMap& members, const QVariantMap& choice = {}) {
    QVariantMap q = members;
    q.insert("choice", choice);
    return q;
}

// These are the four lettered choices for rows that need a full A–D set. The choices rows expect
// them back in letter order: "a car", "a bus", "a train", "a ship".
const QVariantMap abcd{{"A", "a car"}, {"B", "a bus"}, {"C", "a train"}, {"D", "a ship"}};

// Reads a group fixture through the same FavAnswerModel::fromJson path that the model test checks.
// A fixture that fails to read stops the whole run with qFatal, so the provider test never works
// on a partly built list.
FavAnswerModel group(const char* json) {
    QString error;
    const auto model = FavAnswerModel::fromJson(QJsonDocument::fromJson(json).object(), &error);
    if (!model)
        qFatal("fixture group does not read: %s", qPrintable(error));
    return *model;
}

} // namespace

class ReviewRulesTest : public QObject {
    Q_OBJECT
private slots:
    void label_data();
    void label();
    void choices_data();
    void choices();
    void vocabularyText_data();
    void vocabularyText();
    void audioLinks();
    void savedQuestionKey_data();
    void savedQuestionKey();
    void favAnswerModelReads_data();
    void favAnswerModelReads();
    void openedGroupIsFoundByItsDocid();
};

// Rows for the review label. A "title" is preferred over "quesionNumber", and a missing or null
// title falls back to the number. In the null row the number 12 comes out as the text "12", and
// with neither member the label is empty.
void ReviewRulesTest::label_data() {
    QTest::addColumn<QVariantMap>("question");
    QTest::addColumn<QString>("label");
    QTest::newRow("title") << question({{"title", "Question 7"}, {"quesionNumber", "7"}}) << "Question 7";
    QTest::newRow("no title") << question({{"quesionNumber", "Question 12"}}) << "Question 12";
    QTest::newRow("null title") << question({{"title", QVariant::fromValue(nullptr)}, {"quesionNumber", 12}}) << "12";
    QTest::newRow("neither") << question({}) << "";
}

void ReviewRulesTest::label() {
    QFETCH(QVariantMap, question);
    QFETCH(QString, label);
    QCOMPARE(ReviewText::label(question), label);
}

// Rows for ReviewText::choices, which returns the choice texts in letter order. The mark line with
// its final dot cuts a Listening question to A–C. The Reading row, with the dotless line, keeps
// all four.
void ReviewRulesTest::choices_data() {
    QTest::addColumn<QVariantMap>("question");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QVariantList>("choices");
    const QVariantList four{"a car", "a bus", "a train", "a ship"};
    const QVariantList three{"a car", "a bus", "a train"};
    QTest::newRow("Listening question") << question({{"quizQuestion", "Where is he?"}}, abcd) << true << four;
    QTest::newRow("three-choice mark line")
        << question({{"quizQuestion", "Mark your answer on your answer sheet."}}, abcd) << true << three;
    QTest::newRow("Reading keeps four whatever its text")
        << question({{"quizQuestion", "Mark your answer on your answer sheet"}}, abcd) << false << four;
    // The map has A, B and D but no C. The expected list is {"one", "two", QVariant(), "four"}, so
    // the absent letter keeps its slot as an invalid variant and D stays fourth.
    QTest::newRow("missing choice stays in place") << question({}, {{"A", "one"}, {"B", "two"}, {"D", "four"}}) << false
                                                   << QVariantList{"one", "two", QVariant(), "four"};
}

void ReviewRulesTest::choices() {
    QFETCH(QVariantMap, question);
    QFETCH(bool, listening);
    QFETCH(QVariantList, choices);
    QCOMPARE(ReviewText::choices(question, listening), choices);
}

// Rows for the text given to the vocabulary view. Listening joins script, question and choices
// with no separators and drops the script's dots. Reading puts the question first, then the
// choices, then the script with its dots kept.
void ReviewRulesTest::vocabularyText_data() {
    QTest::addColumn<QVariantMap>("question");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("text");
    // "He drives. She walks." loses both dots, giving "He drives She walks". Then "Who drives?"
    // and the four choices follow with nothing between them.
    QTest::newRow("Listening: script without dots, question, choices")
        << question({{"answerScript", "He drives. She walks."}, {"quizQuestion", "Who drives?"}}, abcd) << true
        << "He drives She walksWho drives?a cara busa traina ship";
    // With the mark line the question text is left out and only A–C appear. Dots are removed from
    // the script ("Where.is.it" becomes "Whereisit") but kept in the choice "Here.".
    QTest::newRow("three-choice mark line adds no question text")
        << question({{"answerScript", "Where.is.it"}, {"quizQuestion", "Mark your answer on your answer sheet."}},
                    {{"A", "Here."}, {"B", "There"}, {"C", "Nowhere"}})
        << true << "WhereisitHere.ThereNowhere";
    // The dotless mark line does not show in the text either. Unlike the row above, all four
    // choices follow the script "s".
    QTest::newRow("mark line without the dot")
        << question({{"answerScript", "s"}, {"quizQuestion", "Mark your answer on your answer sheet"}}, abcd) << true
        << "sa cara busa traina ship";
    // "Choice A" to "Choice D" count as placeholders, with A matched despite its surrounding
    // spaces, so no choice text is added. The quizQuestion "nil" adds nothing, leaving the dotless
    // script "A man is reading".
    QTest::newRow("placeholder choices give only the script")
        << question({{"answerScript", "A man is reading."}, {"quizQuestion", "nil"}},
                    {{"A", " Choice A "}, {"B", "Choice B"}, {"C", "Choice C"}, {"D", "Choice D"}})
        << true << "A man is reading";
    // "Choice A\n" trims to the placeholder and is dropped, and "Choice C" matches exactly and is
    // dropped. " Choice B" is compared with its leading space, so it does not match and is the
    // only text output.
    QTest::newRow("only A is trimmed before comparing")
        << question({{"answerScript", ""}}, {{"A", "Choice A\n"}, {"B", " Choice B"}, {"C", "Choice C"}}) << true
        << " Choice B";
    // With no script and no quizQuestion, only the choices are joined: "yes" then "no".
    QTest::newRow("absent question and script") << question({}, {{"A", "yes"}, {"B", "no"}}) << true << "yesno";
    // In Reading order the question comes first, then the choices, then the script with its dots
    // and brackets untouched.
    QTest::newRow("Reading: question, choices, script with its dots")
        << question({{"quizQuestion", "The board will -- it."}, {"answerScript", "Answer: (C)."}}, abcd) << false
        << "The board will -- it.a cara busa traina shipAnswer: (C).";
    // The absent B and D add nothing here. This differs from choices(), which keeps an empty slot
    // for a missing letter.
    QTest::newRow("Reading without a question text")
        << question({{"answerScript", "Why."}}, {{"A", "x"}, {"C", "z"}}) << false << "xzWhy.";
}

void ReviewRulesTest::vocabularyText() {
    QFETCH(QVariantMap, question);
    QFETCH(bool, listening);
    QFETCH(QString, text);
    QCOMPARE(ReviewText::vocabularyText(question, listening), text);
}

// A questionAudio link gives a one-item list. The text "nil" and a missing member both give an
// empty list.
void ReviewRulesTest::audioLinks() {
    QCOMPARE(ReviewText::audioLinks(question({{"questionAudio", "http://x/q1.ogg"}})), QStringList{"http://x/q1.ogg"});
    QCOMPARE(ReviewText::audioLinks(question({{"questionAudio", "nil"}})), QStringList());
    QCOMPARE(ReviewText::audioLinks(question({})), QStringList());
}

// Rows for the key used to read a saved question, chosen from part, kind and testId. An empty
// expected key means keyFor must return no key at all.
void ReviewRulesTest::savedQuestionKey_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QByteArray>("key"); // empty: none
    // Expected keys are taken from the settings constants, so the rows follow whatever those
    // constants hold.
    const QByteArray reading(settings::readingContentKey);
    const QByteArray listening(settings::listeningContentKey);
    QTest::newRow("Reading test") << "Reading"
                                  << "Test"
                                  << "RC-Test-01" << reading;
    QTest::newRow("Listening test") << "Listening"
                                    << "Test"
                                    << "LC-Test-01" << listening;
    // Each Quiz row whose testId contains "RC" or "LC" expects the Listening key. That includes
    // this Part 6 quiz and the "Reading" part named as a quiz further down.
    QTest::newRow("Reading quiz with RC reads with the Listening key") << "Part 6"
                                                                       << "Quiz"
                                                                       << "RC-Quiz-P6-2" << listening;
    QTest::newRow("Listening quiz with LC") << "Part 3"
                                            << "Quiz"
                                            << "LC-Quiz-P3-1" << listening;
    // A quiz testId naming neither RC nor LC gives no key.
    QTest::newRow("quiz naming neither") << "Part 5"
                                         << "Quiz"
                                         << "Quiz-P5-1" << QByteArray();
    // A Test whose part is "Part 5" rather than "Reading" or "Listening" gives no key, even with
    // an RC testId.
    QTest::newRow("test of a quiz part") << "Part 5"
                                         << "Test"
                                         << "RC-Test-01" << QByteArray();
    QTest::newRow("Reading named as a quiz with RC") << "Reading"
                                                     << "Quiz"
                                                     << "RC-Quiz-P5-1" << listening;
}

void ReviewRulesTest::savedQuestionKey() {
    QFETCH(QString, part);
    QFETCH(QString, kind);
    QFETCH(QString, testId);
    QFETCH(QByteArray, key);
    // Presence is checked first against a non-empty expected key. The bytes are compared only when
    // a key came back.
    const std::optional<QByteArrayView> chosen = GetFavAnswerDetail::keyFor(part, kind, testId);
    QCOMPARE(chosen.has_value(), !key.isEmpty());
    if (chosen)
        QCOMPARE(chosen->toByteArray(), key);
}

// Rows for reading a saved-answer group. Kind comes out "Test" or "Quiz", and a group without a
// docid still reads, with kind "Test". Missing data, a missing favAnswer list or a numeric
// questionTitle make reading fail.
void ReviewRulesTest::favAnswerModelReads_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("kind");
    QTest::newRow("test group")
        << QByteArray(R"({"docid":"LC-Test-01","data":{"displayTitle":[{"displayTitle":"Listening 1"}],)"
                      R"("favAnswer":[{"questionTitle":"Question 2"}]}})")
        << true << "Test";
    QTest::newRow("quiz group") << QByteArray(R"({"docid":"RC-Quiz-P5-1","data":{"displayTitle":[],"favAnswer":[]}})")
                                << true << "Quiz";
    QTest::newRow("no docid") << QByteArray(R"({"data":{"displayTitle":[],"favAnswer":[]}})") << true << "Test";
    QTest::newRow("no data") << QByteArray(R"({"docid":"x"})") << false << "";
    QTest::newRow("numeric question title")
        << QByteArray(R"({"docid":"x","data":{"displayTitle":[],"favAnswer":[{"questionTitle":2}]}})") << false << "";
    QTest::newRow("no favAnswer list") << QByteArray(R"({"docid":"x","data":{"displayTitle":[]}})") << false << "";
}

// A failed read must leave an error text. A successful read is checked only for its kind.
void ReviewRulesTest::favAnswerModelReads() {
    QFETCH(QByteArray, json);
    QFETCH(bool, reads);
    QFETCH(QString, kind);
    QString error;
    const auto model = FavAnswerModel::fromJson(QJsonDocument::fromJson(json).object(), &error);
    QCOMPARE(model.has_value(), reads);
    if (model)
        QCOMPARE(model->kind(), kind);
    else
        QVERIFY(!error.isEmpty());
}

// Opening a group selects it by docid, and the selected titles are re-read from whichever group
// carries that docid after each refresh.
void ReviewRulesTest::openedGroupIsFoundByItsDocid() {
    FavAnswerProvider store(nullptr);
    store.setFavAnswers({group(R"({"data":{"displayTitle":[{"displayTitle":"no docid"}],"favAnswer":[]}})"),
                         group(R"({"docid":"LC-Test-01","data":{"displayTitle":[{"displayTitle":"Listening 1"},)"
                               R"({"displayTitle":"other"}],"favAnswer":[{"questionTitle":"Question 2"},)"
                               R"({"questionTitle":"Question 9"}]}})"),
                         group(R"({"docid":"LC-Test-02","data":{"displayTitle":[{"displayTitle":"Listening 2"}],)"
                               R"("favAnswer":[{"questionTitle":"Question 4"}]}})")});
    // The spy proves that failed opens emit no selectedDocIdChanged.
    QSignalSpy docId(&store, &FavAnswerProvider::selectedDocIdChanged);
    // Index 0 is the group without a docid, so it does not open. Index 3 is past the end of the
    // three-group list.
    QVERIFY(!store.openGroup(0)); // no docid: the tap does nothing
    QVERIFY(!store.openGroup(3));
    QCOMPARE(docId.size(), 0);
    QVERIFY(store.openGroup(1));
    QCOMPARE(store.selectedDocId(), QString("LC-Test-01"));
    // Only the first displayTitle entry becomes the title, and the question titles keep their list
    // order.
    QCOMPARE(store.selectedDisplayTitle(), QString("Listening 1"));
    QCOMPARE(store.selectedQuestionTitles(), (QStringList{"Question 2", "Question 9"}));

    // A refresh after a removal: the group moved to another position, then it vanished with its last answer.
    store.setFavAnswers({group(R"({"docid":"LC-Test-02","data":{"displayTitle":[],"favAnswer":[{"questionTitle":)"
                               R"("Question 4"}]}})"),
                         group(R"({"docid":"LC-Test-01","data":{"displayTitle":[],"favAnswer":[{"questionTitle":)"
                               R"("Question 9"}]}})")});
    // After the refresh the selection shows the LC-Test-01 group's current titles, now only
    // "Question 9".
    QCOMPARE(store.selectedQuestionTitles(), QStringList{"Question 9"});
    store.setFavAnswers({group(R"({"docid":"LC-Test-02","data":{"displayTitle":[],"favAnswer":[{"questionTitle":)"
                               R"("Question 4"}]}})")});
    // Once no group has the selected docid, the selected titles are empty, and the list holds just
    // the remaining group.
    QCOMPARE(store.selectedQuestionTitles(), QStringList());
    QCOMPARE(store.favAnswerItems().size(), 1);
}

QTEST_GUILESS_MAIN(ReviewRulesTest)
#include "ReviewRulesTest.moc"
