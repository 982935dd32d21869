/*
 * Turns the quiz screens' taps into changes on the store's prepared attempt and into service
 * requests. The part, list and attempt operations each get the attempt from prepareAttempt and set
 * its action type, section, part or status. fetchPartQuiz and fetchQuizFromTest run a request for
 * the store's current test part and shape the result for the runner or for a card grid.
 * Finished-quiz cards are built from the store whenever they are read. reviewFinishedQuiz and
 * deleteFinishedQuiz look records up by id, then either prepare the attempt or have the catalogue
 * reload.
 */
#include "quiz/QuizActions.h"

#include "core/ServiceClient.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"
#include "quiz/GetQuiz.h"
#include "quiz/QuizCatalogue.h"
#include "quiz/QuizFromTest.h"
#include "quiz/QuizList.h"
#include "quiz/QuizRules.h"
#include "records/GetAnswerRecord.h"
#include "records/RecordAnswerProvider.h"

#include <QStringList>

namespace kobalin {

QuizActions::QuizActions(PreferenceStore* preferences, TestAndQuizProvider* store, QuizCatalogue* catalogue,
                         QuizFromTest* quizFromTest, RecordAnswerProvider* records, ServerVariable server,
                         QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store), m_catalogue(catalogue), m_quizFromTest(quizFromTest),
      m_records(records), m_server(std::move(server)) {
    // The property has no storage of its own and rebuilds from the store on each read, so the
    // store's signal serves as its notify.
    connect(m_store, &TestAndQuizProvider::finishedQuizzesChanged, this, &QuizActions::finishedQuizCardsChanged);
}

QuizActions* QuizActions::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    // m_records is held as a QPointer, so cardsOf also treats a record provider destroyed later as
    // absent.
    return new QuizActions(registry ? registry->find<PreferenceStore>() : nullptr,
                           singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"),
                           singletonOf<QuizCatalogue>(engine, "QuizCatalogue"),
                           singletonOf<QuizFromTest>(engine, "QuizFromTest"),
                           singletonOf<RecordAnswerProvider>(engine, "RecordAnswerProvider"));
}

// Matching is exact: "Part 3" is Listening, while "Part 5" or "part 1" fall to Reading.
TestPart QuizActions::partSection(const QString& partTitle) {
    static const QStringList listeningParts{QStringLiteral("Part 1"), QStringLiteral("Part 2"),
                                            QStringLiteral("Part 3"), QStringLiteral("Part 4")};
    return listeningParts.contains(partTitle) ? TestPart::listening : TestPart::reading;
}

void QuizActions::showQuizParts() {
    m_store->prepareAttempt()->setActionType(ActionType::normalQuiz);
}

void QuizActions::choosePart(const QString& partTitle) {
    Attempt* attempt = m_store->prepareAttempt();
    attempt->setSectionName(partTitle);
    attempt->setTestPart(partSection(partTitle));
}

void QuizActions::openPartList(const QString& partTitle) {
    Attempt* attempt = m_store->prepareAttempt();
    attempt->setSelectedQuizPart(partTitle);
    attempt->setTestPart(partSection(partTitle));
}

void QuizActions::takeQuiz() {
    m_store->prepareAttempt()->restart(TestStatus::newTest);
}

// reviewFinishedQuiz calls this and then sets the recorded answers, which relies on the clear
// happening here first.
void QuizActions::readQuizAnswers() {
    Attempt* attempt = m_store->prepareAttempt();
    attempt->setTestStatus(TestStatus::onlySeeAnswer);
    attempt->setIsResuming(false);
    attempt->clearUserAnswer();
}

QCoro::QmlTask QuizActions::fetchPartQuiz(const QString& quizLink, QObject* owner) {
    return [](QuizActions* self, QString link, TestPart section, RequestOwner waiting) -> QCoro::Task<QVariantMap> {
        // A GetQuiz is created in the coroutine frame for each call, so it lives until the request
        // completes. The test part is read from the store when fetchPartQuiz is called, not when
        // the answer arrives.
        GetQuiz request(self->m_preferences, self->m_server);
        const QList<quizrules::Section> sections = co_await request.getQuiz(link, section, std::move(waiting));
        co_return quizrules::runnerInput(sections, quizrules::partQuizClips(sections));
    }(this, quizLink, m_store->testPart(), RequestOwner(owner));
}

QVariantList QuizActions::finishedQuizCards() const {
    QVariantList cards;
    for (const FinishQuizModel& record : m_store->finishedQuizzes())
        cards.append(QVariantMap{{QStringLiteral("id"), record.id},
                                 {QStringLiteral("number"), quizrules::shownQuizNumber(record.id)},
                                 {QStringLiteral("correct"), quizrules::correctAnswers(record)},
                                 {QStringLiteral("reviewable"), quizrules::firstAttempt(record).has_value()}});
    return cards;
}

QVariant QuizActions::reviewFinishedQuiz(const QString& id) {
    std::optional<AnswerRecordModel> attempt;
    for (const FinishQuizModel& record : m_store->finishedQuizzes()) {
        // The first record with this id decides; any later record with the same id is never looked
        // at.
        if (record.id == id) {
            attempt = quizrules::firstAttempt(record);
            break;
        }
    }
    // With no record or no first attempt, the attempt is never touched, so the store stays as it
    // was.
    if (!attempt)
        return {};
    for (const TitlePageDataModel& quiz : m_store->quizTitles()) {
        // A catalogue entry missing a required field is passed over and the search goes on, so a
        // later entry with the same id can still open.
        if (quiz.quizContestID == id && !missingQuizField(quiz)) {
            // The answers are cleared first and the recorded choices set after; in the other order
            // the clear would wipe them.
            readQuizAnswers();
            m_store->prepareAttempt()->setUserAnswers(attempt->lisofanswer);
            return QuizCatalogue::quizForQml(quiz);
        }
    }
    return {};
}

QCoro::Task<QString> QuizActions::deleteFinishedQuiz(QString id) {
    GetAnswerRecord records(m_preferences, m_server);
    // The part name goes with spaces removed, e.g. "Part 3" as "Part3".
    const QString result =
        co_await records.deleteQuizAnswerInCloud(m_store->selectedQuizPart().remove(QLatin1Char(' ')), id);
    // The refresh starts once the service has answered, whatever the result, and is not awaited.
    if (m_catalogue)
        m_catalogue->refresh();
    co_return result;
}

QCoro::QmlTask QuizActions::deleteFinishedQuizFor(const QString& id) {
    return deleteFinishedQuiz(id);
}

void QuizActions::takeTestAsQuizzes() {
    m_store->prepareAttempt()->setActionType(ActionType::quizFromTest);
    // Without a quiz-from-test provider, only the action type changes.
    if (m_quizFromTest)
        m_quizFromTest->forgetTest();
}

void QuizActions::startQuizFromTest(const QString& quizTitle) {
    // The title is set after the attempt is restarted as a new test.
    takeQuiz();
    m_store->prepareAttempt()->setQuizFromTestId(quizTitle);
}

QCoro::QmlTask QuizActions::fetchQuizFromTest(const QString& detailsLink, bool done, QObject* owner) {
    return [](QuizActions* self, QString link, bool showDone, TestPart section,
              RequestOwner waiting) -> QCoro::Task<QVariantMap> {
        const QuizFromTestResult result =
            co_await self->m_quizFromTest->getTestFromQuizData(link, showDone, section, std::move(waiting));
        // On failure only the failure text reaches QML, and no cards are built.
        if (!result.ok())
            co_return QVariantMap{{QStringLiteral("failure"), result.failure}};
        co_return self->cardsOf(result.sections, showDone);
    }(this, detailsLink, done, m_store->testPart(), RequestOwner(owner));
}

QVariantMap QuizActions::heldQuizFromTestCards(bool done) const {
    // Without a quiz-from-test provider, the grid is built from no sections.
    return cardsOf(
        m_quizFromTest ? m_quizFromTest->heldSections(done) : QList<QuizTopSectionDataAndQuestionDetailsModel>(), done);
}

QVariantMap QuizActions::cardsOf(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, bool done) const {
    // Without a record provider, the records default to the empty list.
    const QList<FinishQuizModel> records = m_records ? m_records->quizFromTestRecords() : QList<FinishQuizModel>();
    return {{QStringLiteral("cards"), quizrules::quizFromTestCards(sections, records, done)}};
}

} // namespace kobalin
