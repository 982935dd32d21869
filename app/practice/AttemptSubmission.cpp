#include "practice/AttemptSubmission.h"

#include "platform/PluginRegistry.h"
#include "platform/PreferenceStore.h"
#include "practice/QuizCatalogue.h"
#include "practice/QuizFromTest.h"
#include "practice/StoreAccess.h"
#include "practice/TestAndQuizProvider.h"
#include "records/GetAnswerRecord.h"
#include "records/PendingSaves.h"

#include <utility>

namespace kobalin {

AttemptSubmission::AttemptSubmission(PreferenceStore* preferences, TestAndQuizProvider* store,
                                     QuizFromTest* quizFromTest, QuizCatalogue* quizCatalogue, ServerVariable server,
                                     PendingSaves* pending, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_store(store), m_quizFromTest(quizFromTest),
      m_quizCatalogue(quizCatalogue), m_server(std::move(server)), m_pending(pending) {}

AttemptSubmission* AttemptSubmission::create(QQmlEngine* engine, QJSEngine*) {
    const PluginRegistry* registry = PluginRegistry::of(engine);
    return new AttemptSubmission(registry ? registry->find<PreferenceStore>() : nullptr,
                                 singletonOf<TestAndQuizProvider>(engine, "TestAndQuizProvider"),
                                 singletonOf<QuizFromTest>(engine, "QuizFromTest"),
                                 singletonOf<QuizCatalogue>(engine, "QuizCatalogue"), ServerVariable::fromSettings(),
                                 singletonOf<PendingSaves>(engine, "PendingSaves"));
}

void AttemptSubmission::finish() {
    setLastKept(std::nullopt);
    m_store->setTestStatus(TestStatus::justFinished);
    m_store->notifyListeners();
}

void AttemptSubmission::setLastKept(std::optional<RecordSave> save) {
    const bool wasPending = savePending();
    m_lastKept = std::move(save);
    if (wasPending != savePending())
        emit savePendingChanged();
}

void AttemptSubmission::leave() {
    if (m_store->testStatus() != TestStatus::justFinished)
        return;
    std::function<void()> refresh;
    if (m_store->actionType() == ActionType::normalQuiz && m_quizCatalogue) {
        refresh = [catalogue = m_quizCatalogue] { catalogue->refresh(); };
    } else if (m_store->actionType() == ActionType::quizFromTest && m_quizFromTest) {
        const auto chosen = m_store->selectedTest();
        refresh = [quizFromTest = m_quizFromTest, link = chosen.isEmpty() ? QString() : chosen.first().detailsLink,
                   part = m_store->testPart()] { quizFromTest->refreshAfterQuiz(link, part); };
    }
    if (!refresh)
        return;
    if (m_savesUnderWay > 0)
        m_refreshAfterSave = std::move(refresh);
    else
        refresh();
}

OrderedJson AttemptSubmission::clockTimeUse() const {
    return OrderedJson()
        .add(QStringLiteral("userOnTime"), userontimereading::recordText(m_store->onTimeStatus()))
        .add(QStringLiteral("timeUse"), m_store->timeUse())
        .add(QStringLiteral("expectedTime"), m_store->expectedTime());
}

QCoro::Task<QString> AttemptSubmission::save(bool listeningBar) {
    ++m_savesUnderWay;
    const QString result = co_await send(listeningBar);
    if (--m_savesUnderWay == 0 && m_refreshAfterSave)
        std::exchange(m_refreshAfterSave, {})();
    co_return result;
}

QCoro::Task<QString> AttemptSubmission::send(bool listeningBar) {
    GetAnswerRecord saver(m_preferences, m_server);
    const QJsonArray answers = m_store->userAnswers();
    const QJsonArray scores = m_store->userScores();
    const ActionType kind = m_store->actionType();
    RecordSave request;
    if (kind == ActionType::test || kind == ActionType::normalQuiz) {
        QString part = listeningBar ? QStringLiteral("Listening") : QStringLiteral("Reading");
        if (kind == ActionType::normalQuiz)
            part = m_store->selectedQuizPart().remove(QLatin1Char(' '));
        const OrderedJson timeUse =
            listeningBar ? OrderedJson().add(QStringLiteral("userOnTime"), QString()) : clockTimeUse();
        request = co_await saver.answerSave(answers, part, scores, timeUse);
    } else {
        request = co_await saver.quizFromTestSave(answers, m_store->quizFromTestId(), scores, clockTimeUse());
    }
    if (!m_pending)
        co_return co_await saver.send(request);
    const QString result = co_await m_pending->send(request);
    if (result != QLatin1String("success"))
        setLastKept(request);
    co_return result;
}

QCoro::QmlTask AttemptSubmission::saveAttempt(bool listeningBar) {
    return save(listeningBar);
}

QCoro::Task<QString> AttemptSubmission::retry() {
    if (m_pending && m_lastKept) {
        co_await m_pending->retry();
        if (m_lastKept && !m_pending->holds(*m_lastKept))
            setLastKept(std::nullopt);
    }
    co_return savePending() ? QStringLiteral("fail") : QStringLiteral("success");
}

QCoro::QmlTask AttemptSubmission::retrySave() {
    return retry();
}

} // namespace kobalin
