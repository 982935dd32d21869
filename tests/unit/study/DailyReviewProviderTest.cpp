// The daily review as the screens see it: confirmed attempt saves give the cards of their wrong answers (from the
// save queue's signal), per user, and an attempt submitted here also the cards of its blank questions; a question
// answered right later keeps its card and its schedule; a grade moves the card and the counts as the scheduler says;
// all of it survives a restart on the same file.
#include "study/DailyReviewProvider.h"
#include "FakePlugins.h"
#include "RawHttpServer.h"
#include "practice/Attempt.h"
#include "practice/AttemptSubmission.h"
#include "records/PendingSaves.h"
#include "records/RecordSave.h"
#include "session/PreferenceKeys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace kobalin;

namespace {

const QDateTime morning(QDate(2026, 3, 2), QTime(10, 0), QTimeZone("Asia/Bangkok"));

// A save as the record requests send it, with one score entry per given title: 1 when listed as right.
RecordSave attemptSave(const QString& user, const QString& testId, const QString& part,
                       const QList<std::pair<QString, int>>& scores, const QString& endpoint = "save") {
    QJsonArray answers;
    QJsonArray scoreList;
    for (const auto& [title, score] : scores) {
        answers.append(QJsonObject{{"title", title}, {"choiceIndex", 1}});
        scoreList.append(QJsonObject{{"title", title}, {"score", score}});
    }
    RecordSave save;
    save.endpoint = endpoint;
    save.add("testid", testId).add("id", user).add("answer", answers).add("score", scoreList);
    if (endpoint == "save")
        save.add("part", part);
    else
        save.add("quizTitle", "Question 1 - Question 6");
    return save;
}

QStringList labelsOf(const QVariantList& cards) {
    QStringList labels;
    for (const QVariant& card : cards)
        labels << card.toMap().value("label").toString();
    return labels;
}

} // namespace

class DailyReviewProviderTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_preferences.values.clear();
        m_preferences.values.insert(prefkey::userId, "user-1");
        m_clock = morning;
    }

    void confirmedSavesGiveTheirWrongAnswers() {
        PendingSaves pending(&m_preferences, QString());
        auto provider = open(&pending);
        // The queue announces what the service confirmed: a Reading test, a Listening part quiz, a quiz taken from a
        // test (saved without its section: no cards), and another learner's test.
        emit pending.confirmed(
            attemptSave("user-1", "RC-T1", "Reading", {{"Question 1", 0}, {"Question 2", 1}, {"Question 3", 0}}));
        emit pending.confirmed(attemptSave("user-1", "Quiz-LC-3", "Part3", {{"Question 4", 0}}));
        emit pending.confirmed(
            attemptSave("user-1", "RC-T1", "", {{"Question 5", 0}}, QStringLiteral("save-quiz-from-test")));
        emit pending.confirmed(attemptSave("user-2", "RC-T1", "Reading", {{"Question 9", 0}}));

        QCOMPARE(QCoro::waitFor(provider->refreshForecast()), 3);
        QCOMPARE(provider->dueToday(), 3);
        const QVariantList due = QCoro::waitFor(provider->dueNow());
        QCOMPARE(labelsOf(due), QStringList({"Question 1", "Question 3", "Question 4"}));
        const QVariantMap quizCard = due.at(2).toMap();
        QCOMPARE(quizCard.value("kind").toString(), QString("question"));
        QCOMPARE(quizCard.value("source").toString(), QString("Quiz-LC-3"));
        QCOMPARE(quizCard.value("sectionName").toString(), QString("Part 3"));
        QVERIFY(quizCard.value("listening").toBool());
        QVERIFY(!due.at(0).toMap().value("listening").toBool());
        QCOMPARE(due.at(0).toMap().value("sectionName").toString(), QString("Reading"));

        m_preferences.values.insert(prefkey::userId, "user-2");
        QCOMPARE(labelsOf(QCoro::waitFor(provider->dueNow())), QStringList({"Question 9"}));
        m_preferences.values.remove(prefkey::userId);
        QCOMPARE(QCoro::waitFor(provider->dueNow()), QVariantList());
        QCOMPARE(provider->dueToday(), 0);
    }

    void submittedAttemptsGiveTheirBlankQuestions() {
        test::RawHttpServer raw;
        const ServerVariable server{raw.url().toString(QUrl::StripTrailingSlash)};
        m_preferences.values.insert(prefkey::testId, "RC-T1");
        PendingSaves pending(&m_preferences, m_dir->filePath(PendingSaves::fileName), server);
        AttemptSubmission submission(&m_preferences, server, &pending);
        auto provider = open(&pending);
        provider->collectBlanksOf(&submission);
        QCoro::waitFor(provider->refreshForecast());

        // Two pages of four questions: Question 1 answered right, Question 2 wrong, Questions 3 and 4 left blank.
        const auto page = [](const QStringList& labels) {
            QVariantList questions;
            for (const QString& label : labels)
                questions.append(QVariantMap{{"title", label}, {"correctChoiceIndex", 1}});
            return QVariantMap{{"quizDetails", questions}};
        };
        const QVariantList pages{page({"Question 1", "Question 2", "Question 3"}), page({"Question 4"})};
        Attempt attempt;
        attempt.setActionType(ActionType::test);
        attempt.setTestPart(TestPart::reading);
        attempt.updateAnswerAndScore(0, 1, "Question 1");
        attempt.updateAnswerAndScore(2, 1, "Question 2");
        const QCoro::QmlTask saving = submission.saveAttempt(&attempt, false, pages);
        QTRY_COMPARE(provider->dueToday(), 3);
        QCOMPARE(labelsOf(QCoro::waitFor(provider->dueNow())), QStringList({"Question 2", "Question 3", "Question 4"}));

        // A save kept while the service is down brings its blank questions once the score screen sends it again.
        m_preferences.values.insert(prefkey::testId, "RC-T2");
        raw.respond(500, "down");
        Attempt blank;
        blank.setActionType(ActionType::test);
        QCOMPARE(QCoro::waitFor(submission.save(blank, false, {"Question 7"})), QString("fail"));
        QCOMPARE(provider->dueToday(), 3);
        raw.respond(200, "{}");
        QCOMPARE(QCoro::waitFor(submission.retry()), QString("success"));
        QCOMPARE(provider->dueToday(), 4);
        const QVariantList due = QCoro::waitFor(provider->dueNow());
        QCOMPARE(due.last().toMap().value("source").toString(), QString("RC-T2"));
        QCOMPARE(due.last().toMap().value("label").toString(), QString("Question 7"));
    }

    void gradesMoveCardsAndAnsweringRightLaterKeepsThem() {
        {
            auto provider = open();
            QCoro::waitFor(provider->refreshForecast());
            provider->collectSave(attemptSave("user-1", "RC-T1", "Reading", {{"Question 1", 0}, {"Question 2", 0}}));
            QCOMPARE(provider->dueToday(), 2);
            const QVariantList due = QCoro::waitFor(provider->dueNow());
            QCOMPARE(due.size(), 2);
            // "ง่าย" on a new card: the first stability of the default weights, 8.2956 days, as whole days.
            const QVariantMap easy = provider->gradeCard(due.at(0).toMap().value("key").toString(), 4);
            QVERIFY(easy.value("ok").toBool());
            QCOMPARE(easy.value("dueText").toString(), QString("อีก 8 วัน"));
            QCOMPARE(easy.value("due").toString(), morning.addDays(8).toLocalTime().toString(Qt::ISODate));
            // "ได้" on a new card: the second learning step, ten minutes on: still due today.
            const QVariantMap good = provider->gradeCard(due.at(1).toMap().value("key").toString(), 3);
            QCOMPARE(good.value("dueText").toString(), QString("อีก 10 นาที"));
            QCOMPARE(provider->dueToday(), 1);
            QCOMPARE(provider->dueTomorrow(), 0);
            QCOMPARE(provider->dueNextSevenDays(), 0);
            QCOMPARE(QCoro::waitFor(provider->dueNow()), QVariantList());
            // The end of the review says what is still due today and when.
            QCOMPARE(provider->upcoming(),
                     (QVariantMap{{"laterToday", 1}, {"text", "วันนี้ยังเหลืออีก 1 ใบ จะถึงกำหนดอีก 10 นาที"}}));
            // Not a grade, or not a card of this learner: nothing changes.
            QVERIFY(!provider->gradeCard(due.at(0).toMap().value("key").toString(), 5).value("ok").toBool());
            QVERIFY(!provider->gradeCard(R"(["question","RC-T1","Reading","Question 7"])", 1).value("ok").toBool());

            // Question 1 answered right, then wrong again, in later attempts: its card and schedule stay.
            provider->collectSave(attemptSave("user-1", "RC-T1", "Reading", {{"Question 1", 1}}));
            provider->collectSave(attemptSave("user-1", "RC-T1", "Reading", {{"Question 1", 0}}));
            QCOMPARE(provider->dueToday(), 1);
        }
        // Kobalin starts again on the same file: the cards and their schedules are there.
        m_clock = morning.addSecs(11 * 60);
        auto reopened = open();
        QCOMPARE(QCoro::waitFor(reopened->refreshForecast()), 1);
        QCOMPARE(labelsOf(QCoro::waitFor(reopened->dueNow())), QStringList({"Question 2"}));
        QCOMPARE(reopened->upcoming(), (QVariantMap{{"laterToday", 0}, {"text", "การ์ดใบถัดไปจะถึงกำหนดอีก 8 วัน"}}));
        m_preferences.values.insert(prefkey::userId, "user-2"); // no cards at all
        QCOMPARE(QCoro::waitFor(reopened->refreshForecast()), 0);
        QCOMPARE(reopened->upcoming(), (QVariantMap{{"laterToday", 0}, {"text", ""}}));
        m_preferences.values.insert(prefkey::userId, "user-1");
        QCoro::waitFor(reopened->refreshForecast());
        m_clock = morning.addDays(8);
        QCOMPARE(labelsOf(QCoro::waitFor(reopened->dueNow())), QStringList({"Question 2", "Question 1"}));
    }

    void words_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("words");
        QTest::newRow("due") << qint64(0) << "ตอนนี้";
        QTest::newRow("overdue") << qint64(-30) << "ตอนนี้";
        QTest::newRow("a minute") << qint64(1) << "อีก 1 นาที";
        QTest::newRow("59 minutes") << qint64(59) << "อีก 59 นาที";
        QTest::newRow("an hour") << qint64(60) << "อีก 1 ชั่วโมง";
        QTest::newRow("23.6 hours") << qint64(23 * 60 + 36) << "อีก 24 ชั่วโมง";
        QTest::newRow("a day") << qint64(24 * 60) << "อีก 1 วัน";
        QTest::newRow("8 days") << qint64(8 * 24 * 60) << "อีก 8 วัน";
    }
    void words() {
        QFETCH(qint64, minutes);
        QFETCH(QString, words);
        QCOMPARE(DailyReviewProvider::dueInWords(morning.addSecs(minutes * 60), morning), words);
    }

    void sectionNames() {
        QCOMPARE(DailyReviewProvider::sectionNameOf("Part5"), QString("Part 5"));
        QCOMPARE(DailyReviewProvider::sectionNameOf("Reading"), QString("Reading"));
        QCOMPARE(DailyReviewProvider::sectionNameOf("Listening"), QString("Listening"));
        QCOMPARE(DailyReviewProvider::sectionNameOf("Part8"), QString("Part8"));
    }

private:
    std::unique_ptr<DailyReviewProvider> open(PendingSaves* pending = nullptr) {
        auto provider =
            std::make_unique<DailyReviewProvider>(&m_preferences, m_dir->filePath(ReviewStore::fileName), pending);
        provider->setClock([this] { return m_clock; });
        return provider;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    test::FakePreferences m_preferences;
    QDateTime m_clock;
};

QTEST_GUILESS_MAIN(DailyReviewProviderTest)
#include "DailyReviewProviderTest.moc"
