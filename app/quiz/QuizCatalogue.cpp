/*
 * Keeps the quiz list of the store's selected part: it loads the finished records, then the
 * catalogue, into the store, and publishes the quizzes still to take. Each getQuizData call takes
 * a new run number. An answer from a run that is no longer the latest, or one arriving after the
 * catalogue is destroyed, is dropped. refresh starts a run owned by the catalogue itself, and
 * followSaves triggers it for every saved part quiz.
 */
#include "quiz/QuizCatalogue.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/AttemptSubmission.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"
#include "quiz/GetQuiz.h"
#include "quiz/QuizList.h"
#include "records/GetAnswerRecord.h"

#include <QPointer>
#include <QVariantList>

namespace kobalin {

QuizCatalogue::QuizCatalogue(PreferenceStore* preferences, TestAndQuizProvider* store, ServerVariable server,
                             QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store), m_server(std::move(server)) {}

QuizCatalogue* QuizCatalogue::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    auto* catalogue = new QuizCatalogue(registry ? registry->find<PreferenceStore>() : nullptr,
                                        singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"));
    // Connected here so the list reloads after a part quiz is saved; when no submission singleton
    // is found, nothing is connected.
    catalogue->followSaves(singletonOf<AttemptSubmission>(engine, "AttemptSubmission"));
    return catalogue;
}

void QuizCatalogue::followSaves(const AttemptSubmission* submission) {
    if (!submission)
        return;
    connect(submission, &AttemptSubmission::attemptSaved, this, [this](ActionType kind) {
        // Only part quizzes reload the list; saves of other kinds of attempt leave it as it is.
        if (kind == ActionType::normalQuiz)
            refresh();
    });
}

QCoro::Task<QList<FinishQuizModel>> QuizCatalogue::getFinishQuiz(RequestOwner owner) {
    GetAnswerRecord records(m_preferences, m_server);
    co_return co_await records.getQuizAnswerFromCloud(m_store->selectedQuizPart(), std::move(owner));
}

QCoro::Task<QList<TitlePageDataModel>> QuizCatalogue::getQuizData(RequestOwner owner) {
    // The catalogue may go while a request is out (a screen or test that ends first), and a later fetch replaces
    // this one: either way its answer then changes nothing and asks for nothing more.
    const QPointer<QuizCatalogue> alive(this);
    // Example: runs 1 and 2 overlap. When run 1's records arrive, m_latestRun is 2, so run 1
    // returns empty without touching the store or asking for the titles.
    const quint64 run = ++m_latestRun;
    // alive is tested first, so m_latestRun is read only while the catalogue still exists.
    const auto replaced = [&alive, run] { return !alive || run != alive->m_latestRun; };
    // The part is read before any await, so a part change during the requests cannot mix two parts
    // within one run.
    const QString part = m_store->selectedQuizPart();
    // Both lists are emptied before the requests go out, so screens reading the store meanwhile
    // see no lists left from an earlier fetch.
    m_store->setQuizTitles({});
    m_store->setFinishedQuizzes({});
    // The lists read here, not the store's: a fetch that overlaps this one may empty the store meanwhile.
    const QList<FinishQuizModel> finished = co_await getFinishQuiz(owner);
    if (replaced())
        co_return {};
    m_store->setFinishedQuizzes(finished);
    GetQuiz catalogue(m_preferences, m_server);
    const QList<TitlePageDataModel> titles = co_await catalogue.getQuizTitle(part, std::move(owner));
    if (replaced())
        co_return {};
    m_store->setQuizTitles(titles);

    QStringList leftOut;
    // leftOut receives one line per entry left out, and each line is logged with the main-service
    // prefix.
    QList<TitlePageDataModel> quizzes = quizzesToTake(titles, finished, &leftOut);
    for (const QString& line : std::as_const(leftOut))
        logLine(QLatin1String(logprefix::mainService) + line);
    const QVariantList shown = quizzesForQml(quizzes);
    // quizzesChanged is emitted only when the shown list differs, so a reload that yields the same
    // quizzes leaves bindings undisturbed.
    if (shown != m_quizzes) {
        m_quizzes = shown;
        emit quizzesChanged();
    }
    co_return quizzes;
}

QCoro::QmlTask QuizCatalogue::fetch(QObject* owner) {
    return [](QuizCatalogue* self, RequestOwner waiting) -> QCoro::Task<QVariantList> {
        co_return quizzesForQml(co_await self->getQuizData(std::move(waiting)));
    }(this, RequestOwner(owner));
}

void QuizCatalogue::refresh() {
    // The task is not awaited; RequestOwner(this) ends its requests if the catalogue goes.
    getQuizData(RequestOwner(this));
}

QVariantMap QuizCatalogue::quizForQml(const TitlePageDataModel& quiz) {
    return {{QStringLiteral("quizNumber"), quiz.quizNumberValue()},
            {QStringLiteral("testSection"), quiz.testSection},
            {QStringLiteral("quizContestID"), quiz.quizContestID},
            {QStringLiteral("quizLink"), quiz.quizLink}};
}

QVariantList QuizCatalogue::quizzesForQml(const QList<TitlePageDataModel>& quizzes) {
    QVariantList shown;
    for (const TitlePageDataModel& quiz : quizzes)
        shown.append(quizForQml(quiz));
    return shown;
}

} // namespace kobalin
