// The vocabulary quiz store: the draw, the marks, the pool that only grows, and the texts a choice shows.
#include "vocab/VocabQuizProvider.h"
#include "LogCapture.h"
#include "vocab/VocabMeaningModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

namespace {

// Returns a sorted copy, so that lists from shuffled draws can be compared with the pool whatever
// their order; the list is taken by value, so the caller's copy stays unchanged.
QStringList sorted(QStringList words) {
    words.sort();
    return words;
}

// A store whose pool holds `words` and which shows a drawn question.
std::unique_ptr<VocabQuizProvider> quizOn(const QStringList& words) {
    // The words reach the store only through appendToPool and no question is drawn here, so each
    // test calls randomQuiz, start or next itself.
    auto quiz = std::make_unique<VocabQuizProvider>(QStringLiteral("http://127.0.0.1:9"));
    quiz->appendToPool(words);
    return quiz;
}

} // namespace

class VocabQuizProviderTest : public QObject {
    Q_OBJECT
private slots:
    // With exactly three words, each draw must offer all three as choices and keep the answer
    // among them, and it may only reorder the pool, never drop a word from it.
    void poolOfThreeAlwaysOffersThoseThree() {
        const QStringList pool{"agenda", "budget", "venue"};
        auto quiz = quizOn(pool);
        QSet<QString> answers;
        // Each distinct display order is counted once, so a size above one proves the choice order
        // changed across draws.
        QSet<QStringList> orders;
        for (int draw = 0; draw < 200; ++draw) {
            // An empty string from randomQuiz means the draw succeeded; a non-empty string is the
            // error text, as start returns in tooFewWordsDrawNothing.
            QCOMPARE(quiz->randomQuiz(), QString());
            QCOMPARE(sorted(quiz->choiceWords()), pool);
            QVERIFY(quiz->choiceWords().contains(quiz->answerWord()));
            QCOMPARE(sorted(quiz->wordPool()), pool); // shuffled in place, nothing lost
            answers.insert(quiz->answerWord());
            orders.insert(quiz->choiceWords());
        }
        // 200 draws of a fresh generator: every word is asked for, and the display order varies.
        QCOMPARE(answers.size(), 3);
        QVERIFY2(orders.size() > 1, "the choices always came in the same order");
    }

    // Two stores with the same pool, each drawing from a generator with the same seed, must stay
    // in step for five draws, so the draw depends only on the pool and the generator passed in.
    void seededGeneratorGivesTheSameQuestion() {
        const QStringList pool{"agenda", "budget", "venue", "deadline", "invoice", "refund", "salary"};
        auto first = quizOn(pool);
        auto second = quizOn(pool);
        QRandomGenerator a(20240611);
        QRandomGenerator b(20240611);
        for (int draw = 0; draw < 5; ++draw) {
            QCOMPARE(first->randomQuiz(a), QString());
            QCOMPARE(second->randomQuiz(b), QString());
            QCOMPARE(first->choiceWords(), second->choiceWords());
            QCOMPARE(first->answerWord(), second->answerWord());
            // The pools must match too, because each draw shuffles the pool in place and the next
            // draw starts from that order.
            QCOMPARE(first->wordPool(), second->wordPool());
            // The choices are the shuffled pool's first three; the answer is the first of those.
            QCOMPARE(sorted(first->choiceWords()), sorted(first->wordPool().first(3)));
            QCOMPARE(first->answerWord(), first->wordPool().first());
        }
    }

    // These rows give zero and two words, both fewer than the three a question needs.
    void tooFewWordsDrawNothing_data() {
        QTest::addColumn<QStringList>("pool");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("two words") << QStringList{"agenda", "budget"};
    }
    void tooFewWordsDrawNothing() {
        QFETCH(QStringList, pool);
        auto quiz = quizOn(pool);
        // Log lines are collected while this object is alive; exactly one is expected, and it
        // begins with the same text that start returns.
        test::LogCapture log;
        QCOMPARE(quiz->start(), QString("ต้องมีคำศัพท์อย่างน้อย 3 คำ"));
        QVERIFY(quiz->choiceWords().isEmpty());
        QCOMPARE(quiz->answerWord(), QString());
        // When a draw is refused, the pool is left in its original order.
        QCOMPARE(quiz->wordPool(), pool);
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().startsWith("ต้องมีคำศัพท์อย่างน้อย 3 คำ"));
        // There are no choices, so even index 0 is refused.
        QVERIFY(!quiz->select(0));
    }

    void marksOnlyAfterSubmit_data() {
        QTest::addColumn<int>("pick"); // -1: no pick
        QTest::newRow("no pick") << -1;
        QTest::newRow("first choice picked") << 0;
        QTest::newRow("third choice picked") << 2;
    }
    void marksOnlyAfterSubmit() {
        QFETCH(int, pick);
        // A repeated word: both of its choices are right, whichever position was drawn as the answer.
        auto quiz = quizOn({"agenda", "agenda", "budget"});
        QCOMPARE(quiz->start(), QString());
        // The spy is attached after start, so it counts only the emits from select and submit.
        QSignalSpy changed(quiz.get(), &VocabQuizProvider::changed);
        if (pick >= 0)
            QVERIFY(quiz->select(pick));
        QCOMPARE(quiz->selectedIndex(), pick >= 0 ? pick : VocabQuizProvider::noSelection);
        // Before submit, every mark is empty, including the mark of the picked choice.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(quiz->markOf(i), QString());

        quiz->submit();
        QVERIFY(quiz->isSubmitted());
        QStringList marks;
        QStringList expected;
        for (int i = 0; i < 3; ++i) {
            marks << quiz->markOf(i);
            expected << (quiz->choiceWords().at(i) == quiz->answerWord() ? "correct" : "wrong");
        }
        QCOMPARE(marks, expected);
        QCOMPARE(marks.count("correct"), quiz->answerWord() == "agenda" ? 2 : 1);
        // After submission a tap opens the meaning instead of picking.
        QVERIFY(!quiz->select((pick + 1 + 3) % 3));
        QCOMPARE(quiz->selectedIndex(), pick >= 0 ? pick : VocabQuizProvider::noSelection);
        // Expected emits are one for the pick, if there was one, plus one for submit; the refused
        // select emits nothing.
        QCOMPARE(changed.count(), (pick >= 0 ? 1 : 0) + 1);
    }

    void nextStartsAFreshQuestionInThai() {
        auto quiz = quizOn({"agenda", "budget", "venue", "deadline"});
        QCOMPARE(quiz->start(), QString());
        QVERIFY(quiz->select(1));
        quiz->submit();
        quiz->toggleTranslation();
        QVERIFY(quiz->showEnglish());
        quiz->toggleTranslation();
        QVERIFY(!quiz->showEnglish());
        // A third toggle leaves showEnglish true, so the checks below prove that next turns it off
        // again.
        quiz->toggleTranslation();

        QSignalSpy changed(quiz.get(), &VocabQuizProvider::changed);
        QCOMPARE(quiz->next(), QString());
        QVERIFY(!quiz->isSubmitted());
        QVERIFY(!quiz->showEnglish());
        QCOMPARE(quiz->selectedIndex(), VocabQuizProvider::noSelection);
        QCOMPARE(quiz->choiceWords().size(), 3);
        // next emits changed only once, even though it resets the pick, the submission and the
        // translation flag.
        QCOMPARE(changed.count(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(quiz->markOf(i), QString());
    }

    void startKeepsThePickRulesOfAnOpening() {
        auto quiz = quizOn({"agenda", "budget", "venue"});
        QCOMPARE(quiz->start(), QString());
        QVERIFY(quiz->select(2));
        quiz->submit();
        quiz->toggleTranslation();
        // Closing and opening the screen again: a new question, no pick, translations, not submitted.
        QCOMPARE(quiz->start(), QString());
        QCOMPARE(quiz->selectedIndex(), VocabQuizProvider::noSelection);
        QVERIFY(!quiz->showEnglish());
        QVERIFY(!quiz->isSubmitted());
    }

    void poolOnlyGrows() {
        auto quiz = quizOn({"agenda", "budget"});
        // Appending keeps duplicates and adds the new words after the existing ones, in order.
        quiz->appendToPool({"agenda", "budget"});
        QCOMPARE(quiz->wordPool(), (QStringList{"agenda", "budget", "agenda", "budget"}));
        QCOMPARE(quiz->start(), QString());
        quiz->appendToPool({"venue"});
        QCOMPARE(quiz->wordPool().size(), 5);
        QCOMPARE(quiz->wordPool().count("agenda"), 2);
        // start shuffled the first four words, so only the word appended after it has a known
        // position.
        QCOMPARE(quiz->wordPool().last(), QString("venue"));
    }

    void choiceTexts_data() {
        QTest::addColumn<QList<VocabMeaningModel>>("entries");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("translation");
        // The rows cover the first entry's translation being used, and the bare word being used as
        // a fallback when there are no entries or when the first entry has no translation.
        VocabMeaningModel agenda;
        agenda.entry = "agenda";
        agenda.translation = "วาระการประชุม";
        VocabMeaningModel second;
        second.entry = "agendum";
        second.translation = "หัวข้อ";
        VocabMeaningModel noTranslation;
        noTranslation.entry = "agenda";
        QTest::newRow("first entry") << QList{agenda, second} << "agenda"
                                     << "วาระการประชุม";
        QTest::newRow("no entry: the word itself") << QList<VocabMeaningModel>{} << "agenda"
                                                   << "agenda";
        QTest::newRow("no translation: the word itself") << QList{noTranslation} << "agenda"
                                                         << "agenda";
    }
    void choiceTexts() {
        QFETCH(QList<VocabMeaningModel>, entries);
        QFETCH(QString, entry);
        QFETCH(QString, translation);
        // quizWordText is static, so these texts are built without any store.
        const QuizWordText text = VocabQuizProvider::quizWordText("agenda", entries);
        QCOMPARE(text.entry, entry);
        QCOMPARE(text.translation, translation);
    }
};

QTEST_GUILESS_MAIN(VocabQuizProviderTest)
#include "VocabQuizProviderTest.moc"
