/*
 * Fetches the quizzes of the store's selected quiz part in two steps: first the finished quizzes
 * from the answer records, then the quiz titles, each written into TestAndQuizProvider as it
 * arrives. getQuizData holds that sequence and returns the titles that quizzesToTake keeps from
 * both lists. fetch turns the result into plain maps for QML. refresh starts the same sequence
 * without awaiting it.
 */
#include "practice/QuizCatalogue.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/GetQuiz.h"
#include "practice/QuizList.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"
#include "records/GetAnswerRecord.h"

#include <QPointer>
#include <QVariantList>

namespace kobalin {

QuizCatalogue::QuizCatalogue(PreferenceStore* preferences, TestAndQuizProvider* store, ServerVariable server,
                             QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store), m_server(std::move(server)) {}

// Either dependency can come back null: the preference store when the engine has no plugin
// registry, the provider when its QML type is not registered.
QuizCatalogue* QuizCatalogue::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new QuizCatalogue(registry ? registry->find<PreferenceStore>() : nullptr,
                             singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"));
}

// The part is read from the store at call time, so it follows whatever part is selected then.
QCoro::Task<QList<FinishQuizModel>> QuizCatalogue::getFinishQuiz(RequestOwner owner) {
    GetAnswerRecord records(m_preferences, m_server);
    co_return co_await records.getQuizAnswerFromCloud(m_store->selectedQuizPart(), std::move(owner));
}

QCoro::Task<QList<TitlePageDataModel>> QuizCatalogue::getQuizData(RequestOwner owner) {
    // The catalogue may go while a request is out (a screen or test that ends first): its answer then changes
    // nothing and asks for nothing more.
    const QPointer<QuizCatalogue> alive(this);
    // The part is taken before any await, so the titles request uses the part selected when this
    // fetch began, even if the selection changes while the first request is out.
    const QString part = m_store->selectedQuizPart();
    // Emptying both lists first keeps the screens from showing the previous part's quizzes while
    // the requests are out.
    m_store->setQuizTitles({});
    m_store->setFinishedQuizzes({});
    // The lists read here, not the store's: a fetch that overlaps this one may empty the store meanwhile.
    const QList<FinishQuizModel> finished = co_await getFinishQuiz(owner);
    if (!alive)
        co_return {};
    // The finished list is stored before the titles are requested, so the screens can use it while
    // the second request is out.
    m_store->setFinishedQuizzes(finished);
    GetQuiz catalogue(m_preferences, m_server);
    const QList<TitlePageDataModel> titles = co_await catalogue.getQuizTitle(part, std::move(owner));
    if (!alive)
        co_return {};
    m_store->setQuizTitles(titles);

    QStringList leftOut;
    // Both fetched lists go to quizzesToTake; each line it puts in leftOut is logged with the
    // main-service prefix.
    QList<TitlePageDataModel> quizzes = quizzesToTake(titles, finished, &leftOut);
    for (const QString& line : std::as_const(leftOut))
        logLine(QLatin1String(logprefix::mainService) + line);
    co_return quizzes;
}

QCoro::QmlTask QuizCatalogue::fetch(QObject* owner) {
    // self and the owner are parameters rather than captures, because parameters are copied into
    // the coroutine frame, while the captures of this temporary lambda would be gone after its
    // first suspension.
    return [](QuizCatalogue* self, RequestOwner waiting) -> QCoro::Task<QVariantList> {
        QVariantList quizzes;
        for (const TitlePageDataModel& quiz : co_await self->getQuizData(std::move(waiting)))
            quizzes.append(quizForQml(quiz));
        co_return quizzes;
    }(this, RequestOwner(owner));
}

// notifyListeners runs right after the fetch is started, not after its requests return.
void QuizCatalogue::refresh() {
    getQuizData(RequestOwner(this));
    m_store->notifyListeners();
}

QVariantMap QuizCatalogue::quizForQml(const TitlePageDataModel& quiz) {
    return {{QStringLiteral("quizNumber"), quiz.quizNumberValue()},
            {QStringLiteral("testSection"), quiz.testSection},
            {QStringLiteral("quizContestID"), quiz.quizContestID},
            {QStringLiteral("quizLink"), quiz.quizLink}};
}

} // namespace kobalin
